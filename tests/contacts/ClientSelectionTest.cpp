// SELECTCLIENT through the scripted user: what the check and order forms find in the MAIL
// buffer after "&Select", after "Close" and on an empty file, and how the tabs locate.
#include "contacts/Contacts.h"

#include "ContactFixture.h"
#include "data/Globals.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/RequestCodes.h"

#include <QTest>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using testing_contacts::Contact;

// Calls SELECTCLIENT with a chosen request and checks which contact is left in the MAIL buffer
// once the list has closed. runList prepares the buffer and the request, runs the script against
// the open list, then copies the response, first name and bank name for the test body to compare.
// The scripts pick a row directly or locate one through a tab, and leave by "&Select", by opening
// a row or by "Close". The empty file has a fixture of its own, because the main one always adds
// four contacts.
const QString kClientList = QStringLiteral("SELECTCLIENT$QUICKWINDOW");
enum { Rows = 1, Sheet = 2, LastNameLocator = 10, ZipLocator = 18 };

class ContactsClientSelection : public testing_contacts::ContactFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the contacts are written into the folder it prepares.
        ContactFixture::SetUp();
        // Added out of order, so record order cannot pass for a sorted one. By first name the rows
        // are Alice, Bob, Carol, Dora; by last name Brown, Jones, Smith, Smyth; by zip 02108,
        // 60601, 73301, 80202. The differing banks show which record was really loaded.
        addContacts({ { "Carol", "Smith", "Austin", "73301", 0, 0, "First Bank" },
            { "Alice", "Brown", "Boston", "02108", 0, 0, "Second Bank" },
            { "Bob", "Smyth", "Chicago", "60601", 0, 0, "Third Bank" },
            { "Dora", "Jones", "Denver", "80202", 0, 0, "Fourth Bank" } });
    }

    // Runs the list as a check form calls it; what the form then finds in the buffer.
    void runList(std::int32_t request, const std::function<void(ScriptedUser&, WindowDriver&)>& script)
    {
        ScriptedUser::run(
            [&] {
                data::MAIL.clear();
                // A leftover value from the caller: if the list failed to fill the buffer, this
                // name would turn up in the result.
                data::MAI_FIRSTNAME.set(u"Caller's");
                data::globals().SharedRequest = request;
                contacts::SELECTCLIENT();
                response = data::globals().SharedResponse;
                first = data::MAI_FIRSTNAME.text().trimmed();
                bank = data::MAI_BANKNAME.text().trimmed();
            },
            [&](ScriptedUser& user) {
                auto w = user.window(kClientList);
                script(user, w);
            });
    }

    static QString highlightedFirstName(WindowDriver& w)
    {
        return w.window().row(Rows, w.window().choice(Rows)).value(0).trimmed();
    }

    std::int32_t response = -1;
    QString first, bank;
};

TEST_F(ContactsClientSelection, SelectLeavesTheWholeChosenContactInTheBuffer)
{
    runList(shared::SelectRecord, [](ScriptedUser&, WindowDriver& w) {
        // Opens at the first contact in first-name order.
        EXPECT_EQ(highlightedFirstName(w), QStringLiteral("Alice"));
        // Row 3 in first-name order is Carol, although she was added first.
        w.pickRow(Rows, 3);
        w.press("&Select");
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(first, QStringLiteral("Carol"));
    EXPECT_EQ(bank, QStringLiteral("First Bank")); // not only what the list shows
}

TEST_F(ContactsClientSelection, TypingOnTheLastNameTabLocatesAndBackspaceGoesBack)
{
    runList(shared::SelectRecord, [](ScriptedUser& user, WindowDriver& w) {
        w.choose(Sheet, QStringLiteral("Last Name"));
        // Keys as the user types them, into the table that has the focus.
        QWidget* list = w.window().widget(Rows)->focusProxy();
        // A failed ASSERT returns from this script lambda only, so it guards the lines below
        // against a null widget.
        ASSERT_NE(list, nullptr);
        list->setFocus();
        QTest::keyClicks(list, QStringLiteral("sm"));
        user.settle();
        EXPECT_EQ(highlightedFirstName(w), QStringLiteral("Carol")); // Smith
        // Shortens the typed text from "sm" to "s"; Smith is still the first match, so the
        // highlight must not move.
        QTest::keyClick(list, Qt::Key_Backspace);
        user.settle();
        EXPECT_EQ(highlightedFirstName(w), QStringLiteral("Carol")); // the first S
        // Extends the remaining "s" to "smy". Smith sorts before that, so the highlight moves on
        // to Smyth.
        QTest::keyClicks(list, QStringLiteral("my"));
        user.settle();
        EXPECT_EQ(highlightedFirstName(w), QStringLiteral("Bob")); // Smyth
        QTest::mouseClick(w.window().widget(w.control("&Select")), Qt::LeftButton);
        user.settle();
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(first, QStringLiteral("Bob"));
}

TEST_F(ContactsClientSelection, TheZipTabLocatesByZipCode)
{
    runList(shared::SelectRecord, [](ScriptedUser&, WindowDriver& w) {
        // The tab is found by its text, which begins with a blank.
        w.choose(Sheet, QStringLiteral(" Zip Code"));
        // 02108 sorts before "6" and 60601 is the next zip, so Bob is highlighted.
        w.type(ZipLocator, QStringLiteral("6"));
        EXPECT_EQ(highlightedFirstName(w), QStringLiteral("Bob"));
        w.openRow(Rows, 1); // a double click selects in select mode
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(first, QStringLiteral("Alice")); // 02108, the first row in zip order
}

TEST_F(ContactsClientSelection, WithoutTheSelectRequestOnlyCloseWorksAndStillFillsTheBuffer)
{
    runList(shared::NoRequest, [](ScriptedUser&, WindowDriver& w) {
        EXPECT_FALSE(w.isEnabled(w.control("&Select")));
        w.pickRow(Rows, 2);
        w.openRow(Rows, 2); // does nothing when not selecting
        // The list is still on screen, which shows that opening a row did not end the call.
        EXPECT_TRUE(w.isShown(Rows));
        w.press("Close");
    });
    EXPECT_EQ(response, shared::Cancelled);
    // Row 2 in first-name order. The answer is Cancelled, yet the highlighted contact is in the
    // buffer, so a caller has to look at the response to tell the two apart.
    EXPECT_EQ(first, QStringLiteral("Bob"));
    EXPECT_EQ(bank, QStringLiteral("Third Bank"));
}

TEST_F(ContactsClientSelection, CloseAfterSelectingAlsoLeavesTheHighlightedContact)
{
    runList(shared::SelectRecord, [](ScriptedUser&, WindowDriver& w) {
        w.pickRow(Rows, 4);
        w.press("Close");
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(first, QStringLiteral("Dora"));
}

// Separate from the fixture above, whose SetUp adds four contacts.
class ContactsClientSelectionEmpty : public testing_contacts::ContactFixture { };

TEST_F(ContactsClientSelectionEmpty, AnEmptyFileLeavesABlankBuffer)
{
    // With no contacts this still creates the file, so the list opens on an existing file without
    // records.
    addContacts({});
    std::int32_t response = -1;
    // Starts with text, so an empty result at the end proves that the buffer was read and was
    // blank.
    QString first = QStringLiteral("unset");
    ScriptedUser::run(
        [&] {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(u"Caller's");
            data::globals().SharedRequest = shared::SelectRecord;
            contacts::SELECTCLIENT();
            response = data::globals().SharedResponse;
            first = data::MAI_FIRSTNAME.text().trimmed();
        },
        [](ScriptedUser& user) {
            auto w = user.window(kClientList);
            EXPECT_EQ(w.window().rowCount(Rows), 0);
            w.press("Close");
        });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(first, QString());
}

} // namespace
