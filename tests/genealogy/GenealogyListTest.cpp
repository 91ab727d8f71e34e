// GENEALOGY through the scripted user and real keys: its orders, the tagged rows a search
// leaves, adding and deleting through the genealogy form, and the lists it starts beside itself.
#include "genealogy/Genealogy.h"

#include "GenealogyFixture.h"
#include "contacts/Contacts.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"
#include "shared/search/SearchSteps.h"

#include <QTest>

namespace {

using namespace testing_genealogy;

const QString kList = QStringLiteral("GENEALOGY$QUICKWINDOW");
const QString kForm = QStringLiteral("UPDATEGENEALOGY$FORMWINDOW");
const QString kSponsors = QStringLiteral("BROWSESPONSOR$QUICKWINDOW");
enum { Rows = 1, Sheet = 2 };
enum Column { First = 0, Last, Company, City, State, Zip, Home };

class GenealogyList : public GenealogyFixture {
protected:
    void runList(const std::function<void(ScriptedUser&, WindowDriver&)>& script)
    {
        run(genealogy::GENEALOGY, shared::NoRequest, [&](ScriptedUser& user) {
            WindowDriver w = user.window(kList);
            script(user, w);
        });
    }

    static QWidget* table(WindowDriver& w)
    {
        QWidget* t = w.window().widget(Rows)->focusProxy();
        t->setFocus();
        return t;
    }
};

struct OrderCase {
    const char* tab;
    Column column;
};

// A column in the order a case-blind key keeps it.
bool inKeyOrder(const QStringList& cells)
{
    for (qsizetype i = 1; i < cells.size(); ++i)
        if (cells[i - 1].compare(cells[i], Qt::CaseInsensitive) > 0)
            return false;
    return true;
}

TEST_F(GenealogyList, ListsInTheOrderOfEachTab)
{
    std::vector<Member> members = organisation();
    members.push_back({ "joan", "Zorn", "", 0, 0, "AZ", 0, "Phoenix" });
    addMembers(members);
    const OrderCase cases[] = {
        { "Last Name", Last },
        { "City Name", City },
        { "Zip Code", Zip },
        { "State", First }, // by first name: the tab has no key of its own
        { "First Name", First },
    };
    runList([&](ScriptedUser& user, WindowDriver& w) {
        EXPECT_EQ(w.title(), QStringLiteral("Browse the Genealogy File"));
        EXPECT_FALSE(w.isShown(w.control(QStringLiteral("&Add"))));
        EXPECT_EQ(row(w, Rows, 1).value(First), QStringLiteral("Ann"));
        EXPECT_EQ(row(w, Rows, 1).value(Home), QStringLiteral("(555)-123-4567"));
        for (const OrderCase& c : cases) {
            w.choose(Sheet, QString::fromUtf8(c.tab));
            EXPECT_EQ(w.window().rowCount(Rows), 10) << c.tab;
            EXPECT_TRUE(inKeyOrder(column(w, Rows, c.column))) << c.tab;
        }
        // Typed on the "State" tab, the letters find a first name, whatever its case.
        w.choose(Sheet, QStringLiteral("State"));
        QTest::keyClicks(table(w), QStringLiteral("jo"));
        user.settle();
        EXPECT_EQ(row(w, Rows, w.window().choice(Rows)).value(First), QStringLiteral("joan"));
        EXPECT_EQ(row(w, Rows, w.window().choice(Rows)).value(State), QStringLiteral("AZ"));
        w.press(QStringLiteral("Close"));
    });
    EXPECT_EQ(response, shared::Cancelled);
}

TEST_F(GenealogyList, ASearchThatTagsSwitchesToTheTaggedRows)
{
    addMembers(organisation());
    tag({ "Ivy" }); // from an earlier visit: opening the list keeps it
    runList([](ScriptedUser& user, WindowDriver& w) {
        const int showTagged = w.control(QStringLiteral("Sho&w Tagged"));
        w.press(showTagged);
        EXPECT_EQ(column(w, Rows, First), QStringList { "Ivy" });
        EXPECT_EQ(w.window().text(showTagged), QStringLiteral("Sho&w All"));
        w.press(showTagged);
        EXPECT_EQ(w.window().rowCount(Rows), 9);

        w.press(QStringLiteral("&Search"));
        WindowDriver search = user.window(QStringLiteral("SEARCHGENEALOGY$FORMWINDOW"));
        search.type(QStringLiteral("Sponsor:"), QStringLiteral("ann"));
        testing_search::beginSearch(search, user, QStringLiteral("&Select"));
        user.message().answer(rt::ButtonYes); // "Clear old selections first?"
        user.settle();
        EXPECT_EQ(column(w, Rows, First), (QStringList { "Bob", "Cal", "Hal" }));
        EXPECT_EQ(w.window().text(showTagged), QStringLiteral("Sho&w All"));
        w.press(QStringLiteral("Close"));
    });
    EXPECT_EQ(tagged(), (QStringList { "Bob", "Cal", "Hal" }));
}

// Insert works on an empty list; the new contact has the form's four fields and nothing else.
// Delete removes the whole contact, not only its genealogy.
TEST_F(GenealogyList, InsertAddsOnlyTheFourFieldsAndDeleteRemovesTheContact)
{
    addMembers({});
    runList([](ScriptedUser& user, WindowDriver& w) {
        EXPECT_EQ(w.window().rowCount(Rows), 0);
        QTest::keyClick(table(w), Qt::Key_Insert);
        WindowDriver form = user.window(kForm);
        form.type(2, QStringLiteral("Nia"));
        form.type(3, QStringLiteral("North"));
        form.type(6, QStringLiteral("Ann"));
        form.type(7, QStringLiteral("4"));
        form.press(QStringLiteral("OK"));
        EXPECT_EQ(column(w, Rows, First), QStringList { "Nia" });
        w.press(QStringLiteral("Close"));
    });
    EXPECT_EQ(stored(), QStringList { "Nia North Ann 4" });
    ASSERT_TRUE(data::MAIL.open());
    data::MAIL.setOrder();
    ASSERT_TRUE(data::MAIL.next());
    EXPECT_EQ(data::MAI_DATE.integer(), 0);
    EXPECT_EQ(data::MAI_PHONE1.clippedText(), QString());
    EXPECT_EQ(data::MAIL.blobSize(7), 0);
    ASSERT_TRUE(data::MAIL.close());

    runList([](ScriptedUser& user, WindowDriver& w) {
        QTest::keyClick(table(w), Qt::Key_Delete);
        rt::testing::MessageDriver confirm = user.message();
        EXPECT_EQ(confirm.caption(), QStringLiteral("Confirm Delete"));
        confirm.answer(rt::ButtonOk);
        EXPECT_EQ(w.window().rowCount(Rows), 0);
        w.press(QStringLiteral("Close"));
    });
    EXPECT_TRUE(stored().isEmpty());
}

// Each "Sponsors" press opens a list of its own; the genealogy list stays usable beside them.
TEST_F(GenealogyList, TwoSponsorListsOpenBesideAUsableList)
{
    addMembers(organisation());
    runList([](ScriptedUser& user, WindowDriver& w) {
        w.press(QStringLiteral("Sponsors"));
        WindowDriver first = user.window(kSponsors);
        w.press(QStringLiteral("Sponsors"));
        user.settle();
        EXPECT_EQ(user.openWindowNames().count(kSponsors), 2);
        w.choose(Sheet, QStringLiteral("Last Name"));
        EXPECT_EQ(row(w, Rows, 1).value(Last), QStringLiteral("Adams"));
        w.pickRow(Rows, 2);
        EXPECT_EQ(w.window().choice(Rows), 2);
        first.press(QStringLiteral("Close"));
        user.window(kSponsors).press(QStringLiteral("Close"));
        w.press(QStringLiteral("Close"));
    });
}

// The contact list's "Genealogy" button opens the genealogy once the program has installed it.
TEST_F(GenealogyList, TheContactListsGenealogyButtonOpensIt)
{
    addMembers(organisation());
    contacts::setGenealogy(genealogy::GENEALOGY);
    run(contacts::BROWSEMAIL, shared::NoRequest, [](ScriptedUser& user) {
        WindowDriver contacts = user.window(QStringLiteral("BROWSEMAIL$QUICKWINDOW"));
        contacts.press(10); // the "Genealogy" icon
        user.window(kList).press(QStringLiteral("Close"));
        contacts.press(QStringLiteral("Close"));
    });
    contacts::setGenealogy({});
}

} // namespace
