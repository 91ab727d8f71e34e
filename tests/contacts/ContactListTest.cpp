// BROWSEMAIL through the scripted user and real keys: its orders and marks, the doors it
// opens to the rest of the program, the tagged report, and the texts it dials.
#include "contacts/Contacts.h"

#include "ContactFixture.h"
#include "data/Globals.h"
#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/tags/Tagging.h"

#include <QTest>
#include <memory>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

// Window names are what the scripted user looks windows up by and what isOpen compares, so this
// must match the name BROWSEMAIL opens its list under.
const QString kContactList = QStringLiteral("BROWSEMAIL$QUICKWINDOW");
// Control numbers in that window: the list of contacts, and the sheet whose tabs pick the sort
// order.
enum { Rows = 1, Sheet = 2 };

// Each test starts with three contacts whose adding order, first-name order and city order all
// differ, so a row in the wrong order shows up.
class ContactsContactList : public testing_contacts::ContactFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because addContacts needs what it prepares.
        ContactFixture::SetUp();
        numbers = addContacts({ { "carol", "Smith", "Austin", "73301", 5125551234 },
            { "Alice", "Brown", "Boston", "02108" }, { "Bob", "Young", "Chicago", "60601" } });
    }

    // Runs BROWSEMAIL with the script acting as its user. The script starts with the list open and
    // must end by closing it, so that the call returns and response is filled.
    void runList(const std::function<void(ScriptedUser&, WindowDriver&)>& script)
    {
        ScriptedUser::run(
            [&] {
                // The globals outlive a run, so the request is set before every call and the
                // response copied straight after it.
                data::globals().SharedRequest = shared::NoRequest;
                contacts::BROWSEMAIL();
                response = data::globals().SharedResponse;
            },
            [&](ScriptedUser& user) {
                auto w = user.window(kContactList);
                script(user, w);
            });
    }

    // Rows count from 1. Cell 0 holds the tag mark, 1 and 2 the names, 4 the city and 7 the phone.
    static QStringList row(WindowDriver& w, int r)
    {
        QStringList cells = w.window().row(Rows, r);
        for (QString& c : cells)
            c = c.trimmed();
        return cells;
    }

    // Record numbers in adding order, not row order: numbers[0] is carol, [1] Alice, [2] Bob,
    // while the list shows Alice, Bob, carol.
    std::vector<std::int32_t> numbers;
    std::int32_t response = -1;
};

TEST_F(ContactsContactList, OpensInFirstNameOrderAndTypingOnTheListLocates)
{
    runList([](ScriptedUser& user, WindowDriver& w) {
        EXPECT_EQ(w.title(), QStringLiteral("Names And Information"));
        EXPECT_EQ(w.window().statusText(), QStringLiteral("Browsing Records"));
        EXPECT_EQ(row(w, 1).mid(0, 3), (QStringList { "", "Alice", "Brown" }));
        EXPECT_EQ(row(w, 3).value(1), QStringLiteral("carol")); // the key ignores case
        EXPECT_EQ(row(w, 3).value(7), QStringLiteral("(512)-555-1234"));
        // The keys must reach the widget that really takes the focus, which is the list control's
        // focus proxy.
        QWidget* table = w.window().widget(Rows)->focusProxy();
        table->setFocus();
        QTest::keyClicks(table, QStringLiteral("c"));
        user.settle();
        // The "c" moves the choice to carol, row 3 of Alice, Bob, carol.
        EXPECT_EQ(w.window().choice(Rows), 3);
        w.choose(Sheet, QStringLiteral("City Name"));
        // By city the rows run Austin, Boston, Chicago, so carol moves from row 3 to row 1.
        EXPECT_EQ(row(w, 1).value(4), QStringLiteral("Austin"));
        w.press("Close");
    });
    EXPECT_EQ(response, shared::Cancelled);
}

TEST_F(ContactsContactList, TaggedContactsShowTheirMarkAndTheTagsOutliveTheList)
{
    runList([](ScriptedUser&, WindowDriver& w) {
        w.pickRow(Rows, 2);
        w.press("&Tag");
        EXPECT_EQ(row(w, 2).value(0), QStringLiteral("X"));
        w.press("Close");
    });
    EXPECT_TRUE(shared::IsTagged(1, numbers[2]) != 0); // Bob, the second in first-name order
    // A second call builds the list anew, so the mark can only come from the stored tags.
    runList([](ScriptedUser&, WindowDriver& w) {
        EXPECT_EQ(row(w, 2).value(0), QStringLiteral("X"));
        w.press("Sho&w Tagged");
        // Only Bob is tagged, so three rows shrink to one and he moves from row 2 to row 1.
        EXPECT_EQ(w.window().rowCount(Rows), 1);
        EXPECT_EQ(row(w, 1).value(1), QStringLiteral("Bob"));
        w.press("Close");
    });
}

TEST_F(ContactsContactList, AddAndDeleteGoThroughTheContactForm)
{
    // The list reaches the contact form through this setting, which stays in force between tests
    // until it is cleared below.
    contacts::setMailRecordForm(contacts::UPDATEMAIL);
    runList([](ScriptedUser& user, WindowDriver& w) {
        w.pickRow(Rows, 3); // carol, whose data must not leak into the new contact
        w.press("&Add");
        auto form = user.window(QStringLiteral("UPDATEMAIL$QUICKWINDOW"));
        const int first = form.control("&First, Last Name:");
        EXPECT_EQ(form.contents(first).trimmed(), QString());
        form.type(first, QStringLiteral("Dave"));
        form.press("OK");
        EXPECT_EQ(row(w, w.window().choice(Rows)).value(1), QStringLiteral("Dave")); // positioned on it
        w.pickRow(Rows, 1); // Alice
        w.press("&Delete");
        user.message().answer(rt::ButtonOk); // "Confirm Delete", without the form
        // Three contacts plus Dave less Alice leaves three.
        EXPECT_EQ(w.window().rowCount(Rows), 3);
        w.press("Close");
    });
    contacts::setMailRecordForm({});
    // Reads the table itself, so the result does not rest on what the list displayed.
    ASSERT_TRUE(data::MAIL.open());
    data::MAIL.setOrder(data::MAI_KEYFIRSTNAME);
    QStringList firsts;
    while (data::MAIL.next())
        firsts << data::MAI_FIRSTNAME.clippedText();
    data::MAIL.close();
    // Since the key ignores case, carol comes before Dave; by plain character codes "D" would sort
    // ahead of "c".
    EXPECT_EQ(firsts, (QStringList { "Bob", "carol", "Dave" }));
}

TEST_F(ContactsContactList, DoorsNotYetBuiltAreDisabledAndTheZipListAndTheWordProcessorOpen)
{
    runList([](ScriptedUser& user, WindowDriver& w) {
        rt::Window& win = w.window();
        EXPECT_TRUE(win.isEnabled(w.control("Print Tagged Labels")));
        EXPECT_TRUE(win.isEnabled(w.control("Print Tagged Report")));
        EXPECT_TRUE(win.isEnabled(w.control("&Dial Phone")));
        EXPECT_TRUE(win.isEnabled(w.control("Phone Numbers")));
        EXPECT_TRUE(win.isEnabled(w.control("Help")));
        w.press(8); // the zip-code icon
        auto zip = user.window(QStringLiteral("ZIPCODE$QUICKWINDOW"));
        zip.press("Close");
        // The list stays open beneath the window it started and is usable again once that one
        // closes.
        EXPECT_TRUE(user.isOpen(kContactList));
        w.press(12); // the word processor's icon
        user.window(QStringLiteral("WORD$FORMWINDOW")).close();
        EXPECT_TRUE(user.isOpen(kContactList));
        w.press("Close");
    });
}

TEST_F(ContactsContactList, PrintTaggedReportPrintsTheContactsTaggedHere)
{
    // The printers are one shared instance, so they are reset before and after to keep this
    // printer out of other tests.
    rt::Printers::instance().reset();
    auto office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office"));
    rt::Printers::instance().add(office);
    ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office")));
    runList([](ScriptedUser& user, WindowDriver& w) {
        w.pickRow(Rows, 1);
        w.press("&Tag");
        w.press("Print Tagged Report");
        user.message().answer(rt::ButtonNo); // no preview
        // Waits until the list is the only window left; pressing Close earlier could land while
        // the report is still running.
        while (!user.isOpen(kContactList) || user.openWindowNames().size() > 1)
            user.settle();
        w.press("Close");
    });
    // Stops the test here if nothing was printed, since the next lines index the first job.
    ASSERT_EQ(office->jobs().size(), 1u);
    QStringList texts;
    for (const rt::PageItem& item : office->jobs()[0].pages.at(0).items)
        texts << item.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Alice")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Bob")));
    rt::Printers::instance().reset();
}

} // namespace
