// The help pages through the scripted user: reading, adding, changing and deleting pages, the
// topics the key keeps apart, two help lists on one page, F1 in the other windows, and the
// pages the program comes with.
#include "letters/Letters.h"

#include "PageFixture.h"

#include "checks/Checks.h"
#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "frame/MainMenu.h"
#include "runtime/devices/testing/ProgramLog.h"
#include "runtime/ui/HelpKey.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"

#include <QDir>

namespace {

using rt::testing::MessageDriver;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using testing_letters::Page;

const QString kHelpList = QStringLiteral("HELPBROWSE$QUICKWINDOW");
const QString kHelpPage = QStringLiteral("UPDATEHELP$FORMWINDOW");
// Control numbers within a window. press() and type() take either such a number or the control's
// text, and the numbers of the list and of the page form are separate: 3 is Insert in one and the
// topic in the other.
constexpr int kTopicList = 2;
constexpr int kInsert = 3;
constexpr int kDelete = 5;
constexpr int kTopic = 3; // in the page form
constexpr int kText = 4;
// Modifier and key are joined in one int, the form in which key() takes a combination.
constexpr int kBringBack = int(Qt::ControlModifier) | int(Qt::Key_Apostrophe);

// Hands PageFixture the help file, its key and the two fields that make up a Page, so addPages()
// and stored() work on help pages. It adds the F1 handler, which the tests further down need.
class LettersHelp : public testing_letters::PageFixture {
protected:
    LettersHelp()
        : PageFixture(data::HELP, data::HEL_KEYHELP, data::HEL_HELP, data::HEL_HELPINFO)
    {
    }
    void SetUp() override
    {
        PageFixture::SetUp();
        letters::installHelpKey();
    }
    void TearDown() override
    {
        // The handler is set through a free function and not held by the fixture, so it would
        // outlive this test if it were not replaced by an empty one. It goes before the base class
        // takes its own set-up down.
        rt::setHelpKeyHandler({});
        PageFixture::TearDown();
    }

    // The topics as the list shows them, top to bottom. Rows count from 1 while the values in a
    // row count from 0, and the trim takes off padding so that plain literals can be compared.
    static QStringList topics(const WindowDriver& list)
    {
        QStringList out;
        for (int row = 1; row <= list.window().rowCount(kTopicList); ++row)
            out << list.window().row(kTopicList, row).value(0).trimmed();
        return out;
    }
};

TEST_F(LettersHelp, PagesAreAddedReadChangedAndDeleted)
{
    addPages({ { "Alpha", "The first page." } });
    ScriptedUser::run(letters::HELPBROWSE, [&](ScriptedUser& user) {
        auto list = user.window(kHelpList);
        EXPECT_EQ(list.title(), QStringLiteral("Help"));
        EXPECT_EQ(list.window().focus(), 1) << "the locator";
        list.press(kInsert);
        auto page = user.window(kHelpPage);
        EXPECT_TRUE(page.title().isEmpty());
        EXPECT_TRUE(page.contents(kTopic).trimmed().isEmpty());
        page.type(kTopic, QStringLiteral("Beta"));
        page.type(kText, QStringLiteral("The second page."));
        // The blank belongs to the page's button text; the list's own button is plain "Close".
        page.press(QStringLiteral(" Close"));
        EXPECT_EQ(topics(list), QStringList({ "Alpha", "Beta" }));

        list.pickRow(kTopicList, 1);
        list.press(QStringLiteral("&View"));
        // The driver is fetched anew each time a page opens, because the one held from before
        // stands for a window that has since closed.
        page = user.window(kHelpPage);
        EXPECT_EQ(page.contents(kText), QStringLiteral("The first page."));
        page.type(kText, QStringLiteral("Changed by Close."));
        page.press(QStringLiteral(" Close"));

        list.pickRow(kTopicList, 1);
        list.press(QStringLiteral("&View"));
        page = user.window(kHelpPage);
        page.type(kText, QStringLiteral("Dropped by the close box."));
        // The close box drops the typing without a question. The stored text at the end, "Changed
        // by Close.", proves that this third edit was lost and the second one kept.
        page.close();
        EXPECT_FALSE(user.isOpen(QLatin1String(rt::kMessageBoxName))) << "nothing is asked";
        EXPECT_FALSE(user.isOpen(kHelpPage));

        // Beta sorts after Alpha, so it is row 2; Alpha has to survive for the check of its text.
        list.pickRow(kTopicList, 2);
        list.press(kDelete);
        MessageDriver confirm = user.message();
        EXPECT_EQ(confirm.caption(), QStringLiteral("Confirm Delete"));
        confirm.answer(rt::ButtonOk);
        EXPECT_EQ(topics(list), QStringList({ "Alpha" }));
        list.press(QStringLiteral("Close"));
    });
    EXPECT_EQ(stored(), (std::vector<Page> { { "Alpha", "Changed by Close." } }));
}

// A topic the key already holds in another case is refused; Ctrl+' brings the refused page
// back in a new page, the topic on the topic and the text on the text.
TEST_F(LettersHelp, ATopicDifferingOnlyInCaseIsRefusedAndCtrlApostropheBringsThePageBack)
{
    addPages({ { "Intro", "Welcome." } });
    ScriptedUser::run(letters::HELPBROWSE, [&](ScriptedUser& user) {
        auto list = user.window(kHelpList);
        list.press(kInsert);
        auto page = user.window(kHelpPage);
        page.type(kTopic, QStringLiteral("intro"));
        page.type(kText, QStringLiteral("My own start."));
        page.press(QStringLiteral(" Close"));
        MessageDriver refused = user.message();
        EXPECT_EQ(refused.caption(), QStringLiteral("Duplicate Key Error"));
        EXPECT_TRUE(refused.text().contains(QStringLiteral("HEL:KeyHelp"))) << refused.text().toStdString();
        refused.answer(rt::ButtonOk);
        // The steps that follow act on the page, so the test stops here if the refusal closed it.
        // ASSERT inside the lambda leaves only the lambda, not the whole test.
        ASSERT_TRUE(user.isOpen(kHelpPage));
        EXPECT_EQ(page.window().focus(), kTopic);
        // Cancel gives up the refused page, yet its topic and text can still be brought back in
        // the next one opened from this list.
        page.press(QStringLiteral("Cancel"));

        list.press(kInsert);
        page = user.window(kHelpPage);
        EXPECT_TRUE(page.contents(kTopic).trimmed().isEmpty());
        // Each box brings back its own part; what is typed in the other stays.
        page.type(kText, QStringLiteral("Typed first."));
        page.key(kTopic, kBringBack);
        EXPECT_EQ(page.contents(kTopic).trimmed(), QStringLiteral("intro"));
        EXPECT_EQ(page.contents(kText), QStringLiteral("Typed first."));
        page.type(kTopic, QStringLiteral("Typed topic"));
        page.key(kText, kBringBack);
        EXPECT_EQ(page.contents(kText), QStringLiteral("My own start."));
        EXPECT_EQ(page.contents(kTopic).trimmed(), QStringLiteral("Typed topic"));
        // "intro" would collide with Intro again, so a topic new to the key is needed before the
        // page can be saved.
        page.type(kTopic, QStringLiteral("My Start"));
        page.press(QStringLiteral(" Close"));
        list.press(QStringLiteral("Close"));
    });
    EXPECT_EQ(stored(), (std::vector<Page> { { "Intro", "Welcome." }, { "My Start", "My own start." } }));
}

// One list on a thread of its own, as genealogy starts it, the other on the caller's: both
// change the same page. The later save meets the earlier one, and Ctrl+' brings its text back.
TEST_F(LettersHelp, TwoListsChangingOnePage)
{
    addPages({ { "Alpha", "As shipped." } });
    ScriptedUser::run(
        [] {
            // The thread has to be started first: HELPBROWSE() on the next line returns only when
            // its own list is closed, and both lists must be open together.
            letters::startHELPBROWSE();
            letters::HELPBROWSE();
        },
        [&](ScriptedUser& user) {
            user.window(kHelpList);
            // user.window() hands out one driver for a name, so with two windows of the same name
            // each is wrapped in a driver of its own. The count is asserted before indexing into
            // the vector.
            const std::vector<rt::Window*> lists = windowsNamed(kHelpList);
            ASSERT_EQ(lists.size(), 2u);
            WindowDriver first(user, *lists[0]);
            WindowDriver second(user, *lists[1]);
            EXPECT_NE(lists[0]->fiber(), lists[1]->fiber());

            first.pickRow(kTopicList, 1);
            first.press(QStringLiteral("&View"));
            second.pickRow(kTopicList, 1);
            second.press(QStringLiteral("&View"));
            // Both pages are opened before either is saved, so both start from "As shipped.";
            // opened one after the other, the second would start from the first one's text and
            // nothing would collide.
            const std::vector<rt::Window*> pages = windowsNamed(kHelpPage);
            ASSERT_EQ(pages.size(), 2u);
            WindowDriver firstPage(user, *pages[0]);
            WindowDriver secondPage(user, *pages[1]);

            firstPage.type(kText, QStringLiteral("From the first list."));
            firstPage.press(QStringLiteral(" Close"));
            secondPage.type(kText, QStringLiteral("From the second list."));
            secondPage.press(QStringLiteral(" Close"));
            MessageDriver collision = user.message();
            EXPECT_EQ(collision.caption(), QStringLiteral("Record Was Not Updated"));
            collision.answer(rt::ButtonOk);
            // After the collision the page shows what is now stored, and the user's own text is
            // gone from the box until Ctrl+' fetches it.
            EXPECT_EQ(secondPage.contents(kText), QStringLiteral("From the first list."));
            secondPage.key(kText, kBringBack);
            EXPECT_EQ(secondPage.contents(kText), QStringLiteral("From the second list."));
            // This second save goes through without a message, as the page now starts from the
            // record the first list wrote. The later text therefore wins in stored().
            secondPage.press(QStringLiteral(" Close"));
            first.press(QStringLiteral("Close"));
            second.press(QStringLiteral("Close"));
        });
    EXPECT_EQ(stored(), (std::vector<Page> { { "Alpha", "From the second list." } }));
}

TEST_F(LettersHelp, DeletingTheLastPageLeavesAListOnWhichOnlyInsertActs)
{
    addPages({ { "Alone", "" } });
    ScriptedUser::run(letters::HELPBROWSE, [&](ScriptedUser& user) {
        auto list = user.window(kHelpList);
        list.pickRow(kTopicList, 1);
        list.key(kTopicList, Qt::Key_Delete);
        user.message().answer(rt::ButtonOk);
        EXPECT_TRUE(topics(list).isEmpty());
        EXPECT_FALSE(list.isEnabled(list.control(QStringLiteral("&View"))));
        // Ctrl+Enter is tried as well as the greyed button, since a key could still open a page
        // with no row to show.
        list.key(kTopicList, int(Qt::Key_Return) | int(Qt::ControlModifier));
        EXPECT_FALSE(user.isOpen(kHelpPage));
        // Insert needs no row, so it still opens a page; Cancel keeps the file empty for the last
        // check.
        list.key(kTopicList, Qt::Key_Insert);
        user.window(kHelpPage).press(QStringLiteral("Cancel"));
        list.press(QStringLiteral("Close"));
    });
    EXPECT_TRUE(stored().empty());
}

TEST_F(LettersHelp, PrintTheManualRunsWriteOnTheManual)
{
    addPages({ { "Alpha", "" } });
    // Must exist before the button is pressed, and outlives the run so that started() can be read
    // afterwards.
    rt::testing::ProgramLog programs;
    ScriptedUser::run(letters::HELPBROWSE, [&](ScriptedUser& user) {
        auto list = user.window(kHelpList);
        list.press(QStringLiteral("  Print The Manual"));
        EXPECT_TRUE(list.window().isOpen());
        list.press(QStringLiteral("Close"));
    });
    EXPECT_EQ(programs.started(), QStringList({ "Write ruzedu.wri" }));
}

// --- the pages the program comes with ------------------------------------------------------

TEST_F(LettersHelp, TheProgramsPagesGoIntoAnEmptyFile)
{
    // Counted from the resource folder and not written as a number, so adding or removing a help
    // page needs no change here.
    const int shipped = int(QDir(QStringLiteral(":/help")).entryList(QDir::Files).size());
    ASSERT_GT(shipped, 0);
    // No page is added first, so the list meets an empty file. Opening it is enough to fill the
    // file, and it is closed at once.
    ScriptedUser::run(
        letters::HELPBROWSE, [&](ScriptedUser& user) { user.window(kHelpList).press("Close"); });
    const std::vector<Page> pages = stored();
    ASSERT_EQ(int(pages.size()), shipped);
    // The count alone would pass with wrong titles, so a few topics are looked up by their exact
    // spelling, case included.
    for (const char* topic : { "Intro", "Contact Form", "View Telephone Numbers", "ZipCode", "AreaCodes" })
        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const Page& p) {
            return p.title == QLatin1String(topic);
        })) << topic;
    for (const Page& p : pages)
        EXPECT_FALSE(p.text.isEmpty()) << p.title.toStdString();
}

// A single page of the user's is enough to keep the program's pages out: the result is that one
// page, not one more than the shipped number.
TEST_F(LettersHelp, AUsersPagesAreNeverOverwrittenByTheProgramsPages)
{
    addPages({ { "Mine", "Only mine." } });
    ScriptedUser::run(
        letters::HELPBROWSE, [&](ScriptedUser& user) { user.window(kHelpList).press("Close"); });
    EXPECT_EQ(stored(), (std::vector<Page> { { "Mine", "Only mine." } }));
}

// --- F1 ----------------------------------------------------------------------------------------

TEST_F(LettersHelp, FOneOpensTheHelpListInAListAndAFormAndReturnsToThem)
{
    // One page beforehand keeps the program's own pages from being put in, as they are when the
    // file is empty.
    addPages({ { "Alpha", "" } });
    ASSERT_TRUE(data::PAYEE.create());
    ScriptedUser::run(checks::PAYEE, [&](ScriptedUser& user) {
        auto payees = user.window(QStringLiteral("PAYEE$QUICKWINDOW"));
        payees.window().pressKey(Qt::Key_F1);
        auto help = user.window(kHelpList);
        // The same fiber means that the help list runs on top of the payee list and control comes
        // back to it on Close; a list on another thread would leave both live side by side.
        EXPECT_EQ(help.window().fiber(), payees.window().fiber()) << "on the list's own thread";
        help.window().pressKey(Qt::Key_F1);
        EXPECT_EQ(windowsNamed(kHelpList).size(), 1u) << "F1 in the help list does nothing";
        help.press(QStringLiteral("Close"));
        // Asserted because the rest of the test works in this window.
        ASSERT_TRUE(payees.window().isOpen());

        payees.press(QStringLiteral("Add"));
        auto form = user.window(QStringLiteral("UPDATEPAYEE$FORMWINDOW"));
        form.window().pressKey(Qt::Key_F1);
        user.window(kHelpList).press(QStringLiteral("Close"));
        ASSERT_TRUE(user.isOpen(QStringLiteral("UPDATEPAYEE$FORMWINDOW")));
        // Filling in and saving the form after help has closed shows that it still takes input,
        // not merely that it is still open.
        form.type("&Pay To:", QStringLiteral("Alpha Co"));
        form.press(QStringLiteral("OK"));
        payees.press(QStringLiteral("Close"));
    });
}

// The main menu's help button notes what the user was about, then opens the list; F1 there
// opens it too.
TEST_F(LettersHelp, TheMainMenuOpensTheHelpListByItsButtonAndByFOne)
{
    addPages({ { "Alpha", "" } });
    ScriptedUser::run(frame::MAINMENU, [&](ScriptedUser& user) {
        // This window comes up ahead of the menu and has to be answered before the menu can be
        // found.
        user.window(QStringLiteral("UPDATECONFIG$FORMWINDOW")).press("&OK"); // the first start's modem set-up
        auto menu = user.window(QLatin1String(frame::kMainMenuWindow));
        menu.press(18);
        // The topic is padded with blanks to 20 characters: "Print The Manual" has 16, so 4
        // follow. The comparison is not trimmed, so the blanks count.
        EXPECT_EQ(data::globals().HelpTopic, QStringLiteral("Print The Manual    "));
        user.window(kHelpList).press(QStringLiteral("Close"));
        menu.window().pressKey(Qt::Key_F1);
        user.window(kHelpList).press(QStringLiteral("Close"));
        menu.press(QStringLiteral("E&xit"));
    });
}

TEST_F(LettersHelp, FOneInAMessageBoxDoesNothing)
{
    addPages({ { "Alpha", "" } });
    // The message box is the whole program here; the run ends when it is answered, with no other
    // window to close.
    ScriptedUser::run(
        [] {
            rt::MessageRequest box;
            box.caption = QStringLiteral("Note");
            box.text = QStringLiteral("Read me.");
            rt::showMessage(box);
        },
        [&](ScriptedUser& user) {
            // Fetched as an ordinary window, because F1 is pressed on the window itself;
            // user.message() is used later to answer it.
            WindowDriver box = user.window(QLatin1String(rt::kMessageBoxName));
            box.window().pressKey(Qt::Key_F1);
            EXPECT_FALSE(user.isOpen(kHelpList));
            user.message().answer(rt::ButtonOk);
        });
}

} // namespace
