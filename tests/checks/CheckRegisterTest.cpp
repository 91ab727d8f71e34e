// The check register and the monthly drafts as a user works them: which checks each lists on
// which tab, their tags, locators, searches and forms, reprinting from the register, and the
// drafts printed month after month from a starting number with their total following the tags.
#include "CheckPrintFixture.h"

#include "runtime/ui/Window.h"
#include "runtime/ui/WindowImpl.h"
#include "shared/search/SearchSteps.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

using namespace testing_checks;
using testing_search::beginSearch;
using testing_search::chooseMatchType;

// Runs the register and the drafts end to end: a test stores checks, opens a list procedure with a
// script, and the script works the windows by caption, tab and row. What the windows show is read
// inside the script, while the procedure runs; stored checks, tags and print jobs are compared
// once it has returned. The request, the tag user and the tag counts are shared state, reset
// before a list opens. The drafts tests build on the register's fixture with five checks whose
// amounts tell from a total which of them were counted.
const QString kRegister = QStringLiteral("PRINTEDCHECKS$QUICKWINDOW");
const QString kDrafts = QStringLiteral("MONTHLYDRAFTS$QUICKWINDOW");
const QString kCheckForm = QStringLiteral("UPDATECHECKS$FORMWINDOW");
const QString kCheckSearch = QStringLiteral("SEARCHCHECKS$QUICKWINDOW");
const QString kDraftSearch = QStringLiteral("SEARCHCHECKS1$FORMWINDOW");
const QString kDraftNumber = QStringLiteral("ENTERCHECKNUMBER$WINDOW");
const QString kReprintStyles = QStringLiteral("CHECKSTYLE1$WINDOW");
enum { Rows = 1, Sheet = 2 };
constexpr shared::TagTableNumber kRegisterTags = 2, kFollowUpTags = 5, kDraftTags = 8;

const char* const kTabs[]
    = { "First Name", "Last Name", "CheckID", "Check Date", "Check Number", "Company Name" };

// Builds a check whose last name follows from the first, Ann giving Annson, so both name tabs sort
// alike. Done is "Y" for a printed check, x2 counts the drafts left and x1 is the draft day; x2
// comes before x1 in the arguments. The amount is in cents, 12345 being $123.45.
Check check(
    const char* first, const char* done, const char* x2 = "", const char* x1 = "", std::int64_t cents = 12345)
{
    Check c;
    c.first = QString::fromLatin1(first);
    c.last = c.first + QStringLiteral("son");
    c.done = QString::fromLatin1(done);
    c.x2 = QString::fromLatin1(x2);
    c.x1 = QString::fromLatin1(x1);
    c.cents = cents;
    return c;
}

// Reads one column of the list from top to bottom. Rows count from 1 but cells from 0: cell 0 is
// the tag mark, 1 the first name and, in the drafts, 3 the draft day. Cells are trimmed, so an
// untagged row gives an empty string.
QStringList column(WindowDriver& w, int c)
{
    QStringList cells;
    for (int r = 1; r <= w.window().rowCount(Rows); ++r)
        cells << w.window().row(Rows, r).value(c).trimmed();
    return cells;
}

QString highlighted(WindowDriver& w, int c = 1)
{
    return w.window().row(Rows, w.window().choice(Rows)).value(c).trimmed();
}

// Sends a real mouse click to the button's widget instead of going through the driver's press. It
// doesn't wait for the outcome, so callers settle the user before they read the window.
void click(WindowDriver& w, const QString& button)
{
    QTest::mouseClick(w.window().widget(w.control(button)), Qt::LeftButton);
}

// Keys typed on the list itself, as a user does.
void typeOnList(ScriptedUser& user, WindowDriver& w, const QString& keys)
{
    // Qt gives keyboard focus only within the active window, so the window is made active before
    // its table asks for focus.
    QApplication::setActiveWindow(w.window().widget()->window());
    QWidget* table = w.window().widget(Rows)->focusProxy();
    table->setFocus();
    QTest::keyClicks(table, keys);
    user.settle();
}

// Lists the popup's entries in order, joined by bars, with a tilde before a disabled one. The list
// must have raised its popup before this is called, since the menu is read through a pointer.
QString popupItems(WindowDriver& w)
{
    QStringList items;
    for (QAction* a : w.window().impl().popupMenu->actions())
        items << (a->isEnabled() ? "" : "~") + a->text();
    return items.join(u'|');
}

class ChecksRegister : public CheckPrintFixture {
protected:
    void SetUp() override
    {
        CheckPrintFixture::SetUp();
        // The tag user and the cached counts outlive a test, so a count remembered from an earlier
        // data folder could otherwise be taken for this one's.
        shared::setCurrentTagUser(0);
        shared::tagCountCache() = {};
    }

    // Opens a list under a script. The request is set inside the launched function, right before
    // the list starts, so a second run in the same test doesn't inherit what the first left in the
    // globals.
    static void run(void (*list)(), const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [list] {
                data::globals().SharedRequest = shared::NoRequest;
                list();
            },
            script);
    }
};

// --- PRINTEDCHECKS -------------------------------------------------------------------------

// Only printed checks, on every tab; the register's old tags go, the follow-ups' stay.
TEST_F(ChecksRegister, ListsOnlyPrintedChecksOnEveryTabAndStartsUntagged)
{
    const auto records = addChecks({ check("Cy", "Y"), check("Ann", ""), check("Bob", "Y") });
    tag(kRegisterTags, { records[0] });
    tag(kFollowUpTags, { records[0] });
    run(checks::PRINTEDCHECKS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kRegister);
        EXPECT_EQ(w.title(), QStringLiteral("Check Register - Printed Checks"));
        for (const char* tab : kTabs) {
            w.choose(Sheet, QLatin1String(tab));
            QStringList names = column(w, 1);
            names.sort();
            EXPECT_EQ(names, (QStringList { "Bob", "Cy" })) << tab;
        }
        EXPECT_EQ(column(w, 0), (QStringList { "", "" }));
        w.press("Close");
    });
    EXPECT_EQ(shared::IsTagged(kRegisterTags, records[0]), 0);
    EXPECT_NE(shared::IsTagged(kFollowUpTags, records[0]), 0);
}

// Typed on the list, the numeric tabs read a check id and a day number.
TEST_F(ChecksRegister, TypingOnTheNumericTabsLocatesByNumber)
{
    const std::int64_t days[] = { 70000, 80000, 90000 };
    const int ids[] = { 10, 42, 50 };
    for (int i = 0; i < 3; ++i) {
        // The fixture numbers the next check one past lastId, so setting it to 41 gives Bob the id
        // 42. The checks are added one at a time because the ids have gaps.
        lastId = ids[i] - 1;
        Check c = check(i == 0 ? "Ann" : i == 1 ? "Bob" : "Cy", "Y");
        c.date = days[i];
        addChecks({ c });
    }
    run(checks::PRINTEDCHECKS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kRegister);
        w.choose(Sheet, QStringLiteral("CheckID"));
        typeOnList(user, w, QStringLiteral("42"));
        EXPECT_EQ(highlighted(w), QStringLiteral("Bob"));
        w.choose(Sheet, QStringLiteral("Check Date"));
        // No check has day 80001; the locator goes on to the next one after it, so Cy's 90000 is
        // highlighted and not Bob's 80000.
        typeOnList(user, w, QStringLiteral("80001"));
        EXPECT_EQ(highlighted(w), QStringLiteral("Cy"));
        w.press("Close");
    });
}

// A search that tags its matches turns the list to the tagged ones.
TEST_F(ChecksRegister, ASearchShowsWhatItTagged)
{
    // The third Ann isn't printed: she must appear neither among the matches nor after Sho&w All,
    // which leaves three Anns in both.
    addChecks(
        { check("Ann", "Y"), check("Ann", "Y"), check("Ann", ""), check("Bob", "Y"), check("Ann", "Y") });
    run(checks::PRINTEDCHECKS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kRegister);
        w.press("&Search");
        WindowDriver search = user.window(kCheckSearch);
        search.type(QStringLiteral("&First Name:"), QStringLiteral("ann"));
        beginSearch(search, user, QStringLiteral("&Select"));
        user.settle();
        EXPECT_EQ(w.window().text(w.control("Sho&w All")), QStringLiteral("Sho&w All"));
        EXPECT_EQ(column(w, 1), (QStringList { "Ann", "Ann", "Ann" }));
        EXPECT_EQ(column(w, 0), (QStringList { "X", "X", "X" }));
        w.press("Sho&w All");
        EXPECT_EQ(column(w, 1), (QStringList { "Ann", "Ann", "Ann", "Bob" }));
        w.press("Close");
    });
}

// A check whose printed mark is taken away in its form goes back to the checks to post.
TEST_F(ChecksRegister, OpenedAndUnmarkedACheckLeavesForThePostingList)
{
    addChecks({ check("Ann", "Y"), check("Bob", "Y") });
    run(checks::PRINTEDCHECKS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kRegister);
        w.openRow(Rows, 1);
        WindowDriver form = user.window(kCheckForm);
        form.type("Printed", QString());
        form.press("OK");
        EXPECT_EQ(column(w, 1), QStringList { "Bob" });
        w.press("Close");
    });
    // A second list opened on the same data proves that the cleared mark was stored and not just
    // dropped from the first list's window.
    run(checks::POSTCHECKS, [](ScriptedUser& user) {
        WindowDriver w = user.window(QStringLiteral("POSTCHECKS$QUICKWINDOW"));
        EXPECT_EQ(column(w, 1), QStringList { "Ann" });
        w.press("Close");
    });
}

// Deleting a row from the popup asks for confirmation and skips the check's form; after OK the row
// leaves the list and the record leaves the file.
TEST_F(ChecksRegister, DeleteAsksOnlyForConfirmation)
{
    addChecks({ check("Ann", "Y"), check("Bob", "Y") });
    QString popup;
    run(checks::PRINTEDCHECKS, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kRegister);
        w.rightClickRow(Rows, 1);
        popup = popupItems(w);
        w.choosePopupItem("&Delete");
        MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), QStringLiteral("Confirm Delete"));
        m.answer(rt::ButtonOk);
        EXPECT_FALSE(user.isOpen(kCheckForm));
        EXPECT_EQ(column(w, 1), QStringList { "Bob" });
        w.press("Close");
    });
    EXPECT_EQ(popup, QStringLiteral("&Open|&Delete"));
    EXPECT_EQ(stored().count(1), 0u);
}

// Tagged with real clicks, the checks reprint through the reprint styles.
TEST_F(ChecksRegister, TaggedChecksReprint)
{
    addChecks({ check("Ann", "Y"), check("Bob", "Y"), check("Cy", "Y") });
    run(checks::PRINTEDCHECKS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kRegister);
        w.pickRow(Rows, 1);
        click(w, QStringLiteral("&Tag"));
        user.settle();
        w.pickRow(Rows, 3);
        click(w, QStringLiteral("&Tag"));
        user.settle();
        EXPECT_EQ(column(w, 0), (QStringList { "X", "", "X" }));
        click(w, QStringLiteral("Reprint Tagged Checks"));
        user.settle();
        user.window(kReprintStyles).press("Style 2 Prints  Check With Signature Line");
        answerPreview(user, rt::ButtonNo);
        // Printing and closing can take several turns of the event loop, so the script keeps
        // settling until the styles window and any message are gone.
        while (user.isOpen(kReprintStyles) || user.isOpen(QLatin1String(rt::kMessageBoxName)))
            user.settle();
        EXPECT_EQ(column(w, 1), (QStringList { "Ann", "Bob", "Cy" })); // a reprint keeps them listed
        w.press("Close");
    });
    // Asserted, not just expected, because the next line reads the first job. Its two pages are
    // Ann and Cy, one for each tagged check.
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(office->jobs()[0].pages.size(), 2u);
}

struct EmptyCase {
    const char* list;
    void (*procedure)();
    const char* print;
};

class ChecksRegisterEmpty : public ChecksRegister, public ::testing::WithParamInterface<EmptyCase> { };

// On an empty list only what acts on a row is disabled.
TEST_P(ChecksRegisterEmpty, DisablesOnlyWhatNeedsARow)
{
    const EmptyCase& c = GetParam();
    // Blank done keeps Ann out of the register, and 0 drafts left keeps her off the first drafts
    // tab.
    addChecks({ check("Ann", "", "0") }); // on neither list's first tab
    QString popup;
    run(c.procedure, [&](ScriptedUser& user) {
        WindowDriver w = user.window(QLatin1String(c.list));
        EXPECT_EQ(w.window().rowCount(Rows), 0);
        EXPECT_FALSE(w.isEnabled(w.control("&Enter First Name:")));
        for (const char* b :
            { "&Open", "&Delete", "&Tag", "&Untag", "&Prev Tag", "&Next Tag", "Tag &All", "Unta&g All" })
            EXPECT_FALSE(w.isEnabled(w.control(QLatin1String(b)))) << b;
        for (const char* b : { c.print, "Print Tagged Report", "Help", "Sho&w Tagged", "&Search", "Close" })
            EXPECT_TRUE(w.isEnabled(w.control(QLatin1String(b)))) << b;
        // With no row to right-click, the event a right click makes is posted to the list
        // directly.
        w.window().impl().post(rt::Event { rt::EventKind::NewSelection, Rows, rt::KeyMouseRight });
        user.settle();
        popup = popupItems(w);
        w.window().impl().popupMenu->hide();
        user.settle();
        w.press("Close");
    });
    EXPECT_EQ(popup, QStringLiteral("~&Open|~&Delete"));
}

// The names go by position: index 0 is Register and anything else Drafts. A third case would need
// a name of its own, since GoogleTest rejects duplicate names in one suite.
INSTANTIATE_TEST_SUITE_P(Lists, ChecksRegisterEmpty,
    ::testing::Values(
        EmptyCase { "PRINTEDCHECKS$QUICKWINDOW", checks::PRINTEDCHECKS, "Reprint Tagged Checks" },
        EmptyCase { "MONTHLYDRAFTS$QUICKWINDOW", checks::MONTHLYDRAFTS, "Print Tagged Checks" }),
    [](const auto& info) { return std::string(info.index == 0 ? "Register" : "Drafts"); });

// Reprinting depends on a label chooser being set; with an empty one the register opens with that
// button disabled, while the tagged report stays enabled.
TEST_F(ChecksRegister, WithoutALabelChooserTheReprintIsDisabled)
{
    shared::setLabelDefinitionChooser({});
    addChecks({ check("Ann", "Y") });
    run(checks::PRINTEDCHECKS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kRegister);
        EXPECT_FALSE(w.isEnabled(w.control("Reprint Tagged Checks")));
        EXPECT_TRUE(w.isEnabled(w.control("Print Tagged Report")));
        w.press("Close");
    });
}

// --- MONTHLYDRAFTS -------------------------------------------------------------------------

class ChecksDrafts : public ChecksRegister {
protected:
    // The amounts double from $10.00 to $160.00, so a total names exactly the drafts in it: $70.00
    // can only be Cy, Ann and Bob. Their ids run from 1 to 5 in this order. Ann is already marked
    // printed and still belongs to the drafts, which go by the drafts left.
    void SetUp() override
    {
        ChecksRegister::SetUp();
        // Two of them with no drafts left.
        records = addChecks({ check("Cy", "", "12", "10", 1000), check("Ann", "Y", "1", "15", 2000),
            check("Bob", "", "999", "25", 4000), check("Dee", "", "0", "20", 8000),
            check("Eve", "", "", "12", 16000) });
    }

    static QString total(WindowDriver& w)
    {
        return w.contents(w.control("Total Of Tagged Checks To Print:")).trimmed();
    }

    std::vector<std::int32_t> records;
};

// The total is what "Print Tagged Checks" would print: the tagged drafts with drafts left,
// whatever the tab shows, following every tag change.
TEST_F(ChecksDrafts, TheTotalFollowsTheTagsOfDraftsWithDraftsLeft)
{
    tag(kDraftTags, records); // left from an earlier visit
    run(checks::MONTHLYDRAFTS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kDrafts);
        EXPECT_EQ(w.title(), QStringLiteral("Print Monthly Drafts"));
        EXPECT_EQ(column(w, 1), (QStringList { "Ann", "Bob", "Cy" }));
        EXPECT_EQ(column(w, 0), (QStringList { "", "", "" }));
        EXPECT_EQ(column(w, 3), (QStringList { "15", "25", "10" })); // the draft day
        EXPECT_EQ(total(w), QStringLiteral("$0.00"));
        w.pickRow(Rows, 2);
        w.press("&Tag");
        EXPECT_EQ(total(w), QStringLiteral("$40.00"));
        w.pickRow(Rows, 2);
        w.press("&Tag"); // tagged already: counted once
        EXPECT_EQ(total(w), QStringLiteral("$40.00"));
        // This tab also lists drafts with none left, so Tag &All tags all five but only $20.00,
        // $40.00 and $10.00 are added up.
        w.choose(Sheet, QStringLiteral("Last Name"));
        EXPECT_EQ(w.window().rowCount(Rows), 5);
        w.press("Tag &All");
        EXPECT_EQ(total(w), QStringLiteral("$70.00")); // Dee and Eve have none left
        w.pickRow(Rows, 1);
        w.press("&Untag"); // Ann
        EXPECT_EQ(total(w), QStringLiteral("$50.00"));
        // Narrowing the list to the tagged drafts changes the view and leaves the total alone.
        w.press("Sho&w Tagged");
        EXPECT_EQ(total(w), QStringLiteral("$50.00"));
        w.press("Unta&g All");
        EXPECT_EQ(total(w), QStringLiteral("$0.00"));
        w.press("Close");
    });
}

// Two Bigs at $99,999.99 and the fixture's $70.00 make $200,069.98. Cut to fit, that could pass
// for a smaller amount, so the display must hold # signs and not the digits 069.
TEST_F(ChecksDrafts, ATotalTooWideForItsPictureIsNeverCut)
{
    Check big = check("Big", "", "5", "1", 9999999);
    addChecks({ big, big });
    run(checks::MONTHLYDRAFTS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kDrafts);
        w.press("Tag &All");
        EXPECT_FALSE(total(w).contains(QStringLiteral("069"))) << total(w).toStdString();
        EXPECT_TRUE(total(w).contains(u'#')) << total(w).toStdString();
        w.press("Close");
    });
}

// A range of draft days tags the drafts of those days and shows them.
TEST_F(ChecksDrafts, ASearchByDraftDayTagsAndShowsTheDraftsOfTheRange)
{
    run(checks::MONTHLYDRAFTS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kDrafts);
        w.press("&Search");
        WindowDriver search = user.window(kDraftSearch);
        // Choosing the range match opens the window for the upper limit, so that is filled in
        // first, and the start, 10, is typed back in the search. Control 3 is the draft day.
        chooseMatchType(search, user, 3, QStringLiteral("Inside &range starting with this"));
        WindowDriver limit = user.window(QStringLiteral("GETUPPERLIMIT_$WINDOW"));
        limit.type(QStringLiteral("&Upper Limit:"), QStringLiteral("20"));
        limit.press(QStringLiteral(" &OK"));
        search.type(3, QStringLiteral("10"));
        beginSearch(search, user, QStringLiteral("&Select"));
        user.settle();
        // Cy's 10 and Ann's 15 with drafts left; Eve's 12 and Dee's 20 are tagged though
        // they have none left.
        EXPECT_EQ(column(w, 1), (QStringList { "Ann", "Cy" }));
        EXPECT_EQ(column(w, 0), (QStringList { "X", "X" }));
        EXPECT_EQ(total(w), QStringLiteral("$30.00"));
        // The list still shows only tagged drafts, so Bob, whose day 25 lies past the limit, is
        // missing here too. Cy's 10 and Dee's 20 are in: both ends of the range count.
        w.choose(Sheet, QStringLiteral("Last Name"));
        EXPECT_EQ(column(w, 1), (QStringList { "Ann", "Cy", "Dee", "Eve" }));
        w.press("Close");
    });
}

// "&Edit This" in the search opens the draft's own form on the draft found.
TEST_F(ChecksDrafts, EditThisInTheSearchOpensTheDraftForm)
{
    run(checks::MONTHLYDRAFTS, [](ScriptedUser& user) {
        WindowDriver w = user.window(kDrafts);
        w.press("&Search");
        WindowDriver search = user.window(kDraftSearch);
        chooseMatchType(search, user, 3, QStringLiteral("&Equals this"));
        search.type(3, QStringLiteral("25"));
        beginSearch(search, user, QStringLiteral("&Edit"));
        search.press(QStringLiteral("&Edit This"));
        user.settle();
        // The search and the form share one window name, so the test tells them apart by their
        // buttons: the form shows OK and hides &Begin Search.
        WindowDriver form = user.window(kDraftSearch);
        EXPECT_TRUE(form.isShown(form.control(QStringLiteral("OK"))));
        EXPECT_FALSE(form.isShown(form.control(QStringLiteral("&Begin Search"))));
        form.type(3, QStringLiteral("26"));
        form.press(QStringLiteral("OK"));
        EXPECT_EQ(column(w, 3), (QStringList { "15", "26", "10" }));
        w.press("Close");
    });
}

// Month after month: the drafts due are tagged and printed from a starting number, each
// numbered in first-name order and counted down, until a draft has none left.
TEST_F(ChecksDrafts, PrintedMonthAfterMonthTheDraftsCountDown)
{
    struct Month {
        const char* start;
        QStringList listed; // on the first tab afterwards
        // The value left in LastCheckNumber, one past the last number printed: three drafts from
        // 5001 take 5001 to 5003 and leave 5004.
        const char* counter;
    };
    // The third month starts at 7001 although the counter stands at 5006, so the number typed is
    // the one used. Ann is printed in the first month and then has none left, so she is missing
    // from all three lists.
    const Month months[] = {
        { "5001", { "Bob", "Cy" }, "5004" },
        { "5004", { "Bob", "Cy" }, "5006" },
        { "7001", { "Bob", "Cy" }, "7003" },
    };
    for (const Month& m : months) {
        QStringList listed;
        run(checks::MONTHLYDRAFTS, [&](ScriptedUser& user) {
            WindowDriver w = user.window(kDrafts);
            click(w, QStringLiteral("Tag &All"));
            user.settle();
            click(w, QStringLiteral("Print Tagged Checks"));
            user.settle();
            WindowDriver number = user.window(kDraftNumber);
            number.type("Enter Starting Check Number:", QLatin1String(m.start));
            click(number, QStringLiteral("Continue"));
            user.settle();
            answerPreview(user, rt::ButtonNo);
            while (user.isOpen(kDraftNumber) || user.isOpen(QLatin1String(rt::kMessageBoxName))) {
                // No message is due here, so one that appears is reported with its text, where the
                // loop alone would just keep waiting for it to go.
                if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                    user.fail(QStringLiteral("unexpected message: %1").arg(user.message().text()));
                user.settle();
            }
            listed = column(w, 1);
            w.press("Close");
        });
        EXPECT_EQ(listed, m.listed) << m.start;
        EXPECT_EQ(data::globals().LastCheckNumber.trimmed(), QLatin1String(m.counter)) << m.start;
    }
    ASSERT_EQ(office->jobs().size(), 3u);
    std::map<int, Stored> after = stored();
    // Ann (1 left) printed once as 5001; Bob and Cy every month.
    EXPECT_EQ(after[2].x2, QStringLiteral("0"));
    EXPECT_EQ(after[2].number, QStringLiteral("5001"));
    // Bob went from 999 to 996 and Cy from 12 to 9, one for each month. In first-name order Bob
    // takes 7001 and Cy 7002.
    EXPECT_EQ(after[3].x2, QStringLiteral("996"));
    EXPECT_EQ(after[3].number, QStringLiteral("7001"));
    EXPECT_EQ(after[1].x2, QStringLiteral("9"));
    EXPECT_EQ(after[1].number, QStringLiteral("7002"));
    EXPECT_EQ(after[4].x2, QStringLiteral("0"));
    // Eve's blank count stays blank and isn't turned into 0; a null QString compares equal to an
    // empty one.
    EXPECT_EQ(after[5].x2, QString());
    EXPECT_EQ(after[4].number, QStringLiteral("1001")); // never printed
}

// The starting number is asked for even with nothing tagged. The run then ends with no message and
// no job, and Cy still has 12 drafts left.
TEST_F(ChecksDrafts, NothingTaggedPrintsNothing)
{
    run(checks::MONTHLYDRAFTS, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDrafts);
        w.press("Print Tagged Checks");
        WindowDriver number = user.window(kDraftNumber);
        number.type("Enter Starting Check Number:", QStringLiteral("5001"));
        number.press("Continue");
        answerPreview(user, rt::ButtonNo);
        user.settle();
        EXPECT_FALSE(user.isOpen(QLatin1String(rt::kMessageBoxName)));
        EXPECT_FALSE(user.isOpen(kDraftNumber));
        w.press("Close");
    });
    EXPECT_TRUE(office->jobs().empty());
    EXPECT_EQ(stored()[1].x2, QStringLiteral("12"));
}

} // namespace
