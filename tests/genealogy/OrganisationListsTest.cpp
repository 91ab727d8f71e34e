// BROWSESPONSOR and BROWSELEVELS through the scripted user: who is listed and in what order,
// their locators, an empty file, and the keys that only read the page again.
#include "genealogy/Genealogy.h"

#include "GenealogyFixture.h"
#include "runtime/ui/Window.h"

#include <QTest>

namespace {

using namespace testing_genealogy;

const QString kSponsors = QStringLiteral("BROWSESPONSOR$QUICKWINDOW");
const QString kLevels = QStringLiteral("BROWSELEVELS$QUICKWINDOW");
enum { Rows = 2 };

struct ListCase {
    const char* name;
    std::function<void()> procedure;
    const char* window;
    const char* title;
    int firstNames; // the column of the first names
    QStringList listed;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class GenealogyOrganisationLists : public GenealogyFixture, public ::testing::WithParamInterface<ListCase> { };

// Blank sponsors never reach the sponsor list, level 0 never the level list; sponsors that
// differ in case sort together, and a level lists by sponsor, then entry date. The sponsor
// cycle, the self-sponsor and a 12-deep chain are rows like any other.
TEST_P(GenealogyOrganisationLists, ListWhoBelongsInKeyOrder)
{
    const ListCase& c = GetParam();
    addMembers(organisation());
    addMembers(chain(12));
    run(c.procedure, shared::NoRequest, [&](ScriptedUser& user) {
        WindowDriver w = user.window(QString::fromUtf8(c.window));
        EXPECT_EQ(w.title(), QString::fromUtf8(c.title));
        QStringList names;
        for (int page = 0; page < 4; ++page) { // the page holds fewer than all of them
            for (const QString& n : column(w, Rows, c.firstNames))
                if (!names.contains(n))
                    names << n;
            w.window().post(rt::EventKind::PageDown, Rows);
            user.settle();
        }
        EXPECT_EQ(names, c.listed);
        w.press(QStringLiteral("Close"));
    });
    EXPECT_EQ(response, shared::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Lists, GenealogyOrganisationLists,
    ::testing::Values(ListCase { "Sponsors", genealogy::BROWSESPONSOR, "BROWSESPONSOR$QUICKWINDOW",
                          "Browse the Sponsors File", 2,
                          { "Bob", "Cal", "Hal", "Eve", "Dee", "Fay", "Link02", "Link03", "Link04", "Link05",
                              "Link06", "Link07", "Link08", "Link09", "Link10", "Link11", "Link12" } },
        ListCase { "Levels", genealogy::BROWSELEVELS, "BROWSELEVELS$QUICKWINDOW", "Browse the Levels File", 1,
            { "Link01", "Ann", "Cal", "Bob", "Link02", "Eve", "Dee", "Link03", "Link04", "Fay", "Link05", "Link06",
                "Link07", "Link08", "Link09", "Link10", "Link11", "Link12" } }),
    [](const auto& info) { return std::string(info.param.name); });

// Level 3 typed where only levels 2 and 5 exist lands on the first contact of level 5, whatever
// sponsor the highlighted row had; a sponsor is found whatever its case.
TEST_F(GenealogyFixture, TheLocatorsLandOnTheFirstEntryAtOrAfterWhatWasTyped)
{
    addMembers({ { "Ann", "Adams", "Zed", 2, day(2020, 1, 1) }, { "Bea", "Bell", "Amos", 5, day(2020, 1, 1) },
        { "Cy", "Cole", "Zed", 5, day(2020, 1, 1) }, { "Di", "Dale", "eve", 2, day(2020, 1, 1) } });
    run(genealogy::BROWSELEVELS, shared::NoRequest, [](ScriptedUser& user) {
        WindowDriver w = user.window(kLevels);
        w.pickRow(Rows, 2); // Ann: level 2, sponsor Zed
        w.type(QStringLiteral("Enter Levels:"), QStringLiteral("3"));
        EXPECT_EQ(row(w, Rows, w.window().choice(Rows)).value(1), QStringLiteral("Bea"));
        // Typed on the list, the locator is a number as well: "3" becomes "4", from Cy's row.
        w.pickRow(Rows, 4);
        QWidget* table = w.window().widget(Rows)->focusProxy();
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Backspace);
        QTest::keyClicks(table, QStringLiteral("4"));
        user.settle();
        EXPECT_EQ(row(w, Rows, w.window().choice(Rows)).value(1), QStringLiteral("Bea"));
        w.press(QStringLiteral("Close"));
    });
    run(genealogy::BROWSESPONSOR, shared::NoRequest, [](ScriptedUser& user) {
        WindowDriver w = user.window(kSponsors);
        w.type(QStringLiteral("Enter Sponsor's Name:"), QStringLiteral("EVE"));
        EXPECT_EQ(row(w, Rows, w.window().choice(Rows)).value(2), QStringLiteral("Di"));
        w.press(QStringLiteral("Close"));
    });
}

// An empty view disables the locator and leaves a cleared contact for the telephone button.
TEST_F(GenealogyFixture, AFileWithNoSponsorOpensAnEmptyListWithItsLocatorDisabled)
{
    addMembers({ { "Gus", "Gray", "", 3, day(2020, 1, 1), "TX", 5551234567 } });
    run(genealogy::BROWSESPONSOR, shared::NoRequest, [](ScriptedUser& user) {
        WindowDriver w = user.window(kSponsors);
        EXPECT_EQ(w.window().rowCount(Rows), 0);
        EXPECT_FALSE(w.isEnabled(w.control(QStringLiteral("Enter Sponsor's Name:"))));
        w.press(9); // the telephone
        WindowDriver phones = user.window(QStringLiteral("PHONES$WINDOW"));
        EXPECT_FALSE(phones.window().text(1).contains(QStringLiteral("555")));
        phones.close();
        user.settle();
        w.press(QStringLiteral("Close"));
    });
}

// Insert, Delete, Ctrl+Enter and a double click have no form behind them: nothing changes.
TEST_F(GenealogyFixture, TheFormKeysOfTheLevelListChangeNothing)
{
    addMembers(organisation());
    const QStringList before = stored();
    run(genealogy::BROWSELEVELS, shared::NoRequest, [](ScriptedUser& user) {
        WindowDriver w = user.window(kLevels);
        w.pickRow(Rows, 2);
        QWidget* table = w.window().widget(Rows)->focusProxy();
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Insert);
        QTest::keyClick(table, Qt::Key_Delete);
        QTest::keyClick(table, Qt::Key_Return, Qt::ControlModifier);
        user.settle();
        w.openRow(Rows, 3);
        EXPECT_EQ(w.window().rowCount(Rows), 6);
        EXPECT_EQ(user.openWindowNames(), QStringList { kLevels });
        w.press(QStringLiteral("Close"));
    });
    EXPECT_EQ(stored(), before);
}

} // namespace
