// The information pages through the scripted user: the list without a locator, pages added,
// changed and dropped, two stations on one page, a read error, and the pages the program
// comes with.
#include "letters/Letters.h"

#include "PageFixture.h"

#include "data/Catalogue.h"
#include "runtime/devices/testing/ProgramLog.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"

#include <QDir>
#include <QTest>

namespace {

using rt::testing::MessageDriver;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using testing_letters::Page;

const QString kList = QStringLiteral("INFORMATION$QUICKWINDOW");
const QString kPage = QStringLiteral("UPDATEINFORMATION$FORMWINDOW");
// The leading blanks are part of the button's text, by which press() and control() look it up.
const QString kView = QStringLiteral("          View");
const QString kClose = QStringLiteral("               Close");
// These numbers belong to this list and this form and differ from those of the help pages: Insert
// is 1 here and 3 there.
constexpr int kInsert = 1;
constexpr int kTitleList = 6;
constexpr int kTitle = 3; // in the page form
constexpr int kText = 5;
constexpr int kBringBack = int(Qt::ControlModifier) | int(Qt::Key_Apostrophe);

// Hands PageFixture the information file, its key, and the title and text fields, so addPages()
// and stored() work on information pages. No F1 handler is installed for these tests.
class LettersInformation : public testing_letters::PageFixture {
protected:
    LettersInformation()
        : PageFixture(
            data::INFORMATION, data::INF_KEYINFORMATIONFILE, data::INF_INFORMATIONFILE, data::INF_INFO)
    {
    }
};

// A page read, changed with " Close", changed and dropped with the close box, added and
// deleted.
TEST_F(LettersInformation, PagesAreReadAddedChangedAndDeleted)
{
    addPages({ { "Alpha", "The first page." } });
    ScriptedUser::run(letters::INFORMATION, [&](ScriptedUser& user) {
        auto list = user.window(kList);
        EXPECT_EQ(list.title(), QStringLiteral("Browse the Information File"));
        EXPECT_EQ(list.window().focus(), kTitleList);

        // No row is picked first, so View opens the row highlighted when the list opens, which is
        // the first. The real widgets are clicked here; later steps use the shorter press().
        QTest::mouseClick(list.window().widget(list.control(kView)), Qt::LeftButton);
        user.settle();
        auto page = user.window(kPage);
        EXPECT_TRUE(page.title().isEmpty());
        EXPECT_EQ(page.window().tip(kText), QStringLiteral("Help"));
        EXPECT_EQ(page.contents(kText), QStringLiteral("The first page."));
        // Ctrl+End puts the cursor after the last character, so the typed " More." is appended and
        // the stored text becomes "The first page. More."
        QTest::keyClick(page.window().widget(kText), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(page.window().widget(kText), QStringLiteral(" More."));
        QTest::mouseClick(page.window().widget(page.control(QStringLiteral(" Close"))), Qt::LeftButton);
        user.settle();
        EXPECT_FALSE(user.isOpen(kPage));

        list.press(kView);
        page = user.window(kPage);
        page.type(kText, QStringLiteral("Dropped by the close box."));
        // The close box drops the edit without asking; the text compared at the end would
        // otherwise be "Dropped by the close box."
        page.close();
        EXPECT_FALSE(user.isOpen(QLatin1String(rt::kMessageBoxName))) << "nothing is asked";
        EXPECT_FALSE(user.isOpen(kPage));

        list.press(kInsert);
        page = user.window(kPage);
        page.type(kTitle, QStringLiteral("Beta"));
        page.type(kText, QStringLiteral("The second page."));
        page.press(QStringLiteral(" Close"));
        // Beta sorts after Alpha, so row 2 is the page just added, and Alpha with its edited text
        // is what remains.
        list.pickRow(kTitleList, 2);
        list.key(kTitleList, Qt::Key_Delete);
        user.message().answer(rt::ButtonOk);
        EXPECT_EQ(list.window().rowCount(kTitleList), 1);
        list.press(kClose);
        EXPECT_FALSE(user.isOpen(kList));
    });
    EXPECT_EQ(stored(), (std::vector<Page> { { "Alpha", "The first page. More." } }));
}

// Letters typed on the information list move nothing; on the help list they move the
// highlight to the topic they begin.
TEST_F(LettersInformation, TypingOnTheListMovesNothing)
{
    addPages({ { "Alpha", "" }, { "Beta", "" }, { "Gamma", "" } });
    // The fixture looks after the information file only, so the help file is created and filled by
    // hand.
    ASSERT_TRUE(data::HELP.create() && data::HELP.open());
    for (const char* topic : { "Alpha", "Beta", "Gamma" }) {
        // Clearing first keeps values of the record before out of the new one, as only the topic
        // is set.
        data::HELP.clear();
        data::HEL_HELP.set(QString::fromLatin1(topic));
        ASSERT_TRUE(data::HELP.add());
    }
    // Closed again so that the help list opens the file itself, as it would in the program.
    data::HELP.close();
    // The same keys are sent to both lists and only the expected row differs. The help list serves
    // as the contrast: without it, a key that never reached either list would look like a pass.
    struct Case {
        void (*procedure)();
        QString window;
        int list;
        QString highlighted;
    };
    const Case cases[] = {
        { letters::INFORMATION, kList, kTitleList, "Alpha" },
        { letters::HELPBROWSE, QStringLiteral("HELPBROWSE$QUICKWINDOW"), 2, "Gamma" },
    };
    for (const Case& c : cases)
        ScriptedUser::run(c.procedure, [&](ScriptedUser& user) {
            auto list = user.window(c.window);
            // Starting from Alpha makes a move visible: "g" takes the help list past Beta to
            // Gamma, while the information list stays on Alpha.
            list.pickRow(c.list, 1);
            list.key(c.list, Qt::Key_G, QStringLiteral("g"));
            // choice() gives the number of the highlighted row, which row() turns back into its
            // text.
            const int row = list.window().choice(c.list);
            EXPECT_EQ(list.window().row(c.list, row).value(0).trimmed(), c.highlighted)
                << c.window.toStdString();
            // Nothing is compared after these two keys; they only have to leave the list in a
            // state where its button still closes it.
            list.key(c.list, Qt::Key_Backspace);
            list.key(c.list, Qt::Key_Space, QStringLiteral(" "));
            list.press(c.list == kTitleList ? kClose : QStringLiteral("Close"));
        });
}

// A title the key already holds in another case is refused by its key's name; Ctrl+' brings
// the refused page back in a new one.
TEST_F(LettersInformation, ATitleDifferingOnlyInCaseIsRefused)
{
    addPages({ { "Prices", "List prices." } });
    ScriptedUser::run(letters::INFORMATION, [&](ScriptedUser& user) {
        auto list = user.window(kList);
        list.press(kInsert);
        auto page = user.window(kPage);
        page.type(kTitle, QStringLiteral("PRICES"));
        page.type(kText, QStringLiteral("My prices."));
        page.press(QStringLiteral(" Close"));
        MessageDriver refused = user.message();
        EXPECT_EQ(refused.caption(), QStringLiteral("Duplicate Key Error"));
        // The message carries the key's name, so the check shows which key refused the title.
        EXPECT_TRUE(refused.text().contains(QStringLiteral("INF:KeyInformationFile")))
            << refused.text().toStdString();
        refused.answer(rt::ButtonOk);
        // The refused page stays open with the focus on the title, the part that has to change.
        EXPECT_EQ(page.window().focus(), kTitle);
        page.press(QStringLiteral("Cancel"));

        list.press(kInsert);
        page = user.window(kPage);
        page.type(kText, QStringLiteral("Typed first."));
        // Each box is brought back separately, so the text typed a moment ago must survive while
        // the title returns.
        page.key(kTitle, kBringBack);
        EXPECT_EQ(page.contents(kTitle).trimmed(), QStringLiteral("PRICES"));
        EXPECT_EQ(page.contents(kText), QStringLiteral("Typed first."));
        page.key(kText, kBringBack);
        EXPECT_EQ(page.contents(kText), QStringLiteral("My prices."));
        // "PRICES" would be refused a second time against "Prices"; the new title gets the page
        // saved. It sorts ahead of "Prices", hence the order in the last check.
        page.type(kTitle, QStringLiteral("My Prices"));
        page.press(QStringLiteral(" Close"));
        list.press(kClose);
    });
    EXPECT_EQ(stored(), (std::vector<Page> { { "My Prices", "My prices." }, { "Prices", "List prices." } }));
}

// Two lists change one page: the later save meets the earlier one's, and Ctrl+' brings back
// the title and the text typed before it.
TEST_F(LettersInformation, TwoStationsChangingOnePage)
{
    addPages({ { "Alpha", "As shipped." } });
    ScriptedUser::run(
        [] {
            // One list has a thread of its own and the other runs on the caller's. The thread is
            // started first because INFORMATION() returns only when its list closes.
            rt::startThread(letters::INFORMATION);
            letters::INFORMATION();
        },
        [&](ScriptedUser& user) {
            user.window(kList);
            const std::vector<rt::Window*> lists = windowsNamed(kList);
            ASSERT_EQ(lists.size(), 2u);
            WindowDriver first(user, *lists[0]);
            WindowDriver second(user, *lists[1]);
            // Both pages are opened on the same row before either is saved; that overlap is what
            // makes the second save collide.
            first.press(kView);
            second.press(kView);
            const std::vector<rt::Window*> pages = windowsNamed(kPage);
            ASSERT_EQ(pages.size(), 2u);
            WindowDriver firstPage(user, *pages[0]);
            WindowDriver secondPage(user, *pages[1]);
            firstPage.type(kText, QStringLiteral("From the first."));
            firstPage.press(QStringLiteral(" Close"));
            // The second page changes the title as well, unlike the first, so the collision has
            // two boxes to restore and the key value changes too.
            secondPage.type(kTitle, QStringLiteral("Alpha Two"));
            secondPage.type(kText, QStringLiteral("From the second."));
            secondPage.press(QStringLiteral(" Close"));
            MessageDriver collision = user.message();
            EXPECT_EQ(collision.caption(), QStringLiteral("Record Was Not Updated"));
            collision.answer(rt::ButtonOk);
            // The page has been reloaded with what the first save stored, so the typed title and
            // text have to be fetched back one box at a time.
            EXPECT_EQ(secondPage.contents(kText), QStringLiteral("From the first."));
            secondPage.key(kTitle, kBringBack);
            secondPage.key(kText, kBringBack);
            EXPECT_EQ(secondPage.contents(kTitle).trimmed(), QStringLiteral("Alpha Two"));
            EXPECT_EQ(secondPage.contents(kText), QStringLiteral("From the second."));
            // Now the page starts from the current record and the save is accepted. stored() then
            // holds one page, so the new title replaced "Alpha" and did not add a second page.
            secondPage.press(QStringLiteral(" Close"));
            first.press(kClose);
            second.press(kClose);
        });
    EXPECT_EQ(stored(), (std::vector<Page> { { "Alpha Two", "From the second." } }));
}

TEST_F(LettersInformation, AReadErrorNamesTheFileAndClosesTheList)
{
    addPages({ { "Alpha", "" } });
    ScriptedUser::run(
        [] {
            // Injected once addPages() has finished, so the error meets the list's own reading and
            // not the preparation of the file.
            rt::injectFault(QStringLiteral("INFORMATION.TPS"), rt::FaultPoint::Read, rt::AccessDenied);
            letters::INFORMATION();
        },
        [&](ScriptedUser& user) {
            MessageDriver m = user.message();
            EXPECT_EQ(m.caption(), QStringLiteral("Record Retrieval Error"));
            EXPECT_TRUE(m.text().contains(QStringLiteral("Information"))) << m.text().toStdString();
            m.answer(rt::ButtonOk);
            // The list goes away by itself after the message, so the script has no Close to press.
            EXPECT_FALSE(user.isOpen(kList));
        });
}

TEST_F(LettersInformation, PrintTheManualRunsWriteOnTheManual)
{
    addPages({ { "Alpha", "" } });
    // Has to exist before the button is pressed, and is read after the run has ended.
    rt::testing::ProgramLog programs;
    ScriptedUser::run(letters::INFORMATION, [&](ScriptedUser& user) {
        auto list = user.window(kList);
        list.press(QStringLiteral("  Print The Manual"));
        EXPECT_TRUE(list.window().isOpen());
        list.press(kClose);
    });
    EXPECT_EQ(programs.started(), QStringList({ "Write ruzedu.wri" }));
}

// --- the pages the program comes with ------------------------------------------------------

TEST_F(LettersInformation, TheProgramsPagesGoIntoAnEmptyFileOnlyOnce)
{
    // Taken from the resource folder, so the expected number follows the pages the program really
    // carries.
    const QStringList shipped = QDir(QStringLiteral(":/information")).entryList(QDir::Files);
    ASSERT_FALSE(shipped.isEmpty());
    ScriptedUser::run(letters::INFORMATION, [&](ScriptedUser& user) {
        auto list = user.window(kList);
        list.press(kView);
        auto page = user.window(kPage);
        // Only the text changes. The title keeps its place in the order, so the edited page is
        // still the first one in stored().
        page.type(kText, QStringLiteral("My own words."));
        page.press(QStringLiteral(" Close"));
        list.press(kClose);
    });
    std::vector<Page> pages = stored();
    ASSERT_EQ(pages.size(), std::size_t(shipped.size()));
    for (const Page& p : pages) {
        // Limits for whoever writes a shipped page: at most 40 characters of title and 6000 of
        // text, and the text may not be empty.
        EXPECT_LE(p.title.size(), 40) << p.title.toStdString();
        EXPECT_FALSE(p.text.isEmpty()) << p.title.toStdString();
        EXPECT_LE(p.text.size(), 6000) << p.title.toStdString();
    }
    EXPECT_TRUE(
        std::any_of(pages.begin(), pages.end(), [](const Page& p) { return p.title == "Word Processing"; }));
    EXPECT_EQ(pages.front().text, QStringLiteral("My own words."));

    // A second opening with the file already filled. Putting the pages in again would add to them
    // or undo the edit, and either would make stored() differ from the copy taken above.
    ScriptedUser::run(letters::INFORMATION, [&](ScriptedUser& user) { user.window(kList).press(kClose); });
    EXPECT_EQ(stored(), pages) << "an edited file is left alone";
}

} // namespace
