// The blank check stock as a user works it from the main menu: every number back to "0" on
// opening, numbered from a last number used, printed three up (the list closes) or one up
// (it stays), typing on its tabs, and an empty stock.
#include "CheckPrintFixture.h"

#include "frame/MainMenuButtons.h"
#include "runtime/ui/Window.h"

#include <QApplication>
#include <QTest>

namespace {

using namespace testing_checks;

const QString kStock = QStringLiteral("PRINTBLANKCKECKBROWSE$QUICKWINDOW");
const QString kLastNumber = QStringLiteral("STARTINGCHECKNUMBER$WINDOW");
enum { Rows = 1, Sheet = 2 };

Check blankCheck(const char* first, const char* last, const char* number)
{
    Check c;
    c.first = QString::fromLatin1(first);
    c.last = QString::fromLatin1(last);
    c.number = QString::fromLatin1(number);
    return c;
}

QStringList column(WindowDriver& w, int c)
{
    QStringList cells;
    for (int r = 1; r <= w.window().rowCount(Rows); ++r)
        cells << w.window().row(Rows, r).value(c).trimmed();
    return cells;
}

void click(WindowDriver& w, const QString& button)
{
    QTest::mouseClick(w.window().widget(w.control(button)), Qt::LeftButton);
}

void typeOnList(ScriptedUser& user, WindowDriver& w, const QString& keys)
{
    QApplication::setActiveWindow(w.window().widget()->window());
    QWidget* table = w.window().widget(Rows)->focusProxy();
    table->setFocus();
    QTest::keyClicks(table, keys);
    user.settle();
}

// "Set Check Numbers" from `last`, through to the list active again.
void setCheckNumbers(ScriptedUser& user, WindowDriver& w, const QString& last)
{
    click(w, QStringLiteral("Set Check Numbers"));
    user.settle();
    WindowDriver number = user.window(kLastNumber);
    number.type("Enter Last Check Number Used:", last);
    click(number, QStringLiteral("OK"));
    user.settle();
    while (user.isOpen(kLastNumber) || user.isOpen(QLatin1String(rt::kMessageBoxName))) {
        if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
            user.message().answer(rt::ButtonOk); // "Process Completed"
        user.settle();
    }
    w.activate();
}

class ChecksBlankStock : public CheckPrintFixture {
protected:
    void SetUp() override
    {
        CheckPrintFixture::SetUp();
        data::globals().LastCheckNumber = QString();
    }

    // As the main menu's "Print Blank Checks" button opens the list.
    static void fromTheMainMenu(const ScriptedUser::Script& script)
    {
        const frame::MenuAction open = frame::toolbarButtons()[7 - 6].action;
        ASSERT_TRUE(open);
        ScriptedUser::run(open, script);
    }
};

// Numbers set before show as "0" until the stock is numbered again, from the last number used.
TEST_F(ChecksBlankStock, OpensWithEveryNumberZeroAndNumbersFromTheLastUsed)
{
    addChecks({ blankCheck("Cy", "Smith", "2001"), blankCheck("Ann", "Jones", "2002"),
                  blankCheck("Bob", "Adams", "2003") },
        true);
    fromTheMainMenu([](ScriptedUser& user) {
        WindowDriver w = user.window(kStock);
        EXPECT_EQ(w.title(), QStringLiteral("Print Blank Checks "));
        EXPECT_EQ(column(w, 0), (QStringList { "Cy", "Ann", "Bob" })); // as stored
        EXPECT_EQ(column(w, 3), (QStringList { "0", "0", "0" }));
        setCheckNumbers(user, w, QStringLiteral("1000"));
        QStringList numbers = column(w, 3);
        numbers.sort();
        EXPECT_EQ(numbers, (QStringList { "1001", "1002", "1003" }));
        w.press("Close");
    });
    EXPECT_EQ(data::globals().LastCheckNumber.trimmed(), QStringLiteral("1003"));
}

// Numbered again in the same visit from a number whose text sorts after the present ones
// ("10001" after "1003"): the walk meets each sheet once, so each gets one number.
TEST_F(ChecksBlankStock, NumberingAgainGivesEachSheetOneNumber)
{
    addChecks({ blankCheck("Cy", "Smith", "0"), blankCheck("Ann", "Jones", "0"),
                  blankCheck("Bob", "Adams", "0") },
        true);
    fromTheMainMenu([](ScriptedUser& user) {
        WindowDriver w = user.window(kStock);
        setCheckNumbers(user, w, QStringLiteral("1000"));
        setCheckNumbers(user, w, QStringLiteral("10000"));
        QStringList numbers = column(w, 3);
        numbers.sort();
        EXPECT_EQ(numbers, (QStringList { "10001", "10002", "10003" }));
        w.press("Close");
    });
    EXPECT_EQ(data::globals().LastCheckNumber.trimmed(), QStringLiteral("10003"));
}

struct PrintCase {
    const char* button;
    bool closes;
};

class ChecksBlankStockPrint : public ChecksBlankStock, public ::testing::WithParamInterface<PrintCase> { };

TEST_P(ChecksBlankStockPrint, ThreeUpClosesTheListAndOneUpKeepsIt)
{
    const PrintCase& c = GetParam();
    addChecks({ blankCheck("Ann", "Jones", "0") }, true);
    bool open = false;
    fromTheMainMenu([&](ScriptedUser& user) {
        WindowDriver w = user.window(kStock);
        w.press(QLatin1String(c.button));
        answerPreview(user, rt::ButtonNo);
        auto printing = [&] {
            const QStringList open = user.openWindowNames();
            return std::any_of(open.begin(), open.end(), [](const QString& n) { return n != kStock; });
        };
        while (printing())
            user.settle();
        open = user.isOpen(kStock);
        if (open)
            w.press("Close");
    });
    EXPECT_EQ(open, !c.closes);
    ASSERT_EQ(office->jobs().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stock, ChecksBlankStockPrint,
    ::testing::Values(PrintCase { "Print Checks 3 Up", true }, PrintCase { "Print Checks 1 Up", false }),
    [](const auto& info) { return std::string(info.param.closes ? "ThreeUp" : "OneUp"); });

// The stored order has no key to type on; the last names do.
TEST_F(ChecksBlankStock, TypingLocatesOnlyOnTheTabsWithAKey)
{
    addChecks({ blankCheck("Cy", "Taylor", "0"), blankCheck("Ann", "smith", "0"),
                  blankCheck("Bob", "Adams", "0"), blankCheck("Dee", "Smyth", "0") },
        true);
    fromTheMainMenu([](ScriptedUser& user) {
        WindowDriver w = user.window(kStock);
        typeOnList(user, w, QStringLiteral("d"));
        EXPECT_EQ(w.window().choice(Rows), 1);
        w.choose(Sheet, QStringLiteral("Last Name"));
        EXPECT_EQ(column(w, 1), (QStringList { "Adams", "smith", "Smyth", "Taylor" }));
        typeOnList(user, w, QStringLiteral("SM"));
        EXPECT_EQ(w.window().row(Rows, w.window().choice(Rows)).value(1).trimmed(), QStringLiteral("smith"));
        typeOnList(user, w, QStringLiteral("y"));
        EXPECT_EQ(w.window().row(Rows, w.window().choice(Rows)).value(1).trimmed(), QStringLiteral("Smyth"));
        w.press("Close");
    });
}

TEST_F(ChecksBlankStock, AnEmptyStockDisablesOnlyOpenAndDelete)
{
    addChecks({}, true);
    fromTheMainMenu([](ScriptedUser& user) {
        WindowDriver w = user.window(kStock);
        EXPECT_EQ(w.window().rowCount(Rows), 0);
        EXPECT_FALSE(w.isEnabled(w.control("&Open")));
        EXPECT_FALSE(w.isEnabled(w.control("&Delete")));
        for (const char* b :
            { "&Add", "Set Check Numbers", "Print Checks 3 Up", "Print Checks 1 Up", "Help", "Close" })
            EXPECT_TRUE(w.isEnabled(w.control(QLatin1String(b)))) << b;
        w.press("Close");
    });
}

} // namespace
