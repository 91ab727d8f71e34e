// "Browse Invoice Records" through the scripted user: the tags each opening clears, the
// unprinted and balance tabs, the order-date locator, tagging and the walk between tags, and
// the list emptied by a delete.
#include "InvoiceListFixture.h"

#include "shared/company/ChosenCompany.h"
#include "shared/tags/Tagging.h"

namespace {

using namespace testing_orders;

// Adds the tag marks and a fixed chosen company to the invoice list fixture; tests that tag do so
// under a station number that must be put back afterwards.
class OrdersInvoiceList : public InvoiceListFixture {
protected:
    void TearDown() override
    {
        // The current tag user outlives a test, so without this the number set in one would carry
        // over into the next.
        shared::setCurrentTagUser(0);
        InvoiceListFixture::TearDown();
    }

    // Sets the chosen company for every run, because the printed invoice carries its name.
    static void runList(const ScriptedUser::Script& script)
    {
        run(orders::INVOICEBROWSE, shared::NoRequest, script, [] {
            shared::ChosenCompany company;
            company.name = QStringLiteral("Fern Sales");
            shared::setChosenCompany(company);
        });
    }

    // Gives one character per row from cell 0, the tag column: "X-" means the first row is tagged
    // and the second is not.
    static QString marks(WindowDriver& w)
    {
        QString out;
        for (const QString& m : column(w, OrderRows, 0))
            out += m == u"X" ? u'X' : u'-';
        return out;
    }
};

TEST_F(OrdersInvoiceList, OpeningClearsThisUsersInvoiceTagsOnly)
{
    addOrders({ { "Abe" }, { "Bea" } });
    shared::setCurrentTagUser(7);
    // Station 7 tags the same order in sets 10 and 25, and station 8 tags another in set 10.
    // Opening the list may clear only the first of these three.
    shared::SetTag_(10, records[0], QStringLiteral("Abe"));
    shared::SetTag_(25, records[0], QStringLiteral("Abe"));
    shared::setCurrentTagUser(8);
    shared::SetTag_(10, records[1], QStringLiteral("Bea"));
    // The list clears the tags of whoever is current when it opens, so station 7 has to be current
    // again by now.
    shared::setCurrentTagUser(7);

    runList([](ScriptedUser& user) {
        auto list = user.window(kInvoiceList);
        EXPECT_EQ(list.title(), QStringLiteral("Browse Invoice Records"));
        EXPECT_EQ(marks(list), QStringLiteral("--"));
        list.press("Close");
    });
    EXPECT_EQ(shared::IsTagged(10, records[0]), 0);
    EXPECT_EQ(shared::IsTagged(25, records[0]), 1);
    // IsTagged answers for the current user, so station 8's tag can be seen only after this
    // switch.
    shared::setCurrentTagUser(8);
    EXPECT_EQ(shared::IsTagged(10, records[1]), 1) << "another station's tags are its own";
}

TEST_F(OrdersInvoiceList, AnInvoicePrintedFromTheListLeavesTheUnprintedTab)
{
    // Abe is already marked printed and so is missing from the unprinted tab from the start.
    addOrders({ { "Abe", 0, "", true }, { "Bea" }, { "Cleo" } });
    runList([this](ScriptedUser& user) {
        auto list = user.window(kInvoiceList);
        list.choose(OrderSheet, QStringLiteral("Unprinted Invoices Only"));
        EXPECT_EQ(column(list, OrderRows), (QStringList { "Bea", "Cleo" }));
        list.pickRow(OrderRows, 1);
        click(user, list, QStringLiteral("&Tag"));
        EXPECT_EQ(marks(list), QStringLiteral("X-"));
        EXPECT_EQ(highlighted(list, OrderRows), QStringLiteral("Cleo")) << "Tag moves down";
        click(user, list, QStringLiteral("Print Tagged Invoice"));
        printWithoutPreview(user);
        // Printing marked Bea as printed, and the tab dropped her without being chosen again.
        EXPECT_EQ(column(list, OrderRows), (QStringList { "Cleo" }));
        list.press("Close");
    });
    const auto pages = pageTexts();
    // One page shows that only the tagged invoice was printed; it also guards the indexing below.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Bea")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Fern Sales")));
}

TEST_F(OrdersInvoiceList, WithBalanceShowsTheOrdersWhoseBalanceIsAboveNothingAsANumber)
{
    struct Case {
        const char* first;
        const char* balance;
        bool shown;
    };
    // The shown orders are expected as D, E, F, with balances 0.25, 100 and 20, so the tab does
    // not sort by amount.
    const Case cases[]
        = { { "A blank", "", false }, { "B zero", "0", false }, { "C negative", "-0.5", false },
              { "D quarter", "0.25", true }, { "E hundred", "100", true }, { "F twenty", "20", true } };
    std::vector<StoredOrderRow> orders;
    // Filled in the order of the cases, so a new case has to be placed where the list would show
    // it.
    QStringList expected;
    for (const Case& c : cases) {
        orders.push_back({ c.first, 0, c.balance });
        if (c.shown)
            expected << QString::fromLatin1(c.first);
    }
    addOrders(orders);
    runList([&](ScriptedUser& user) {
        auto list = user.window(kInvoiceList);
        list.choose(OrderSheet, QStringLiteral("With Balance"));
        EXPECT_EQ(column(list, OrderRows), expected);
        EXPECT_EQ(column(list, OrderRows, 5).last(), QStringLiteral("20.00"));
        list.press("Close");
    });
}

TEST_F(OrdersInvoiceList, TheOrderDateLocatorTakesADayNumberAndZeroDoesNothing)
{
    // Stored out of date order, with Dan undated, so the tab has to sort the rows and leave one
    // out.
    addOrders({ { "Cleo", 80020 }, { "Abe", 80000 }, { "Dan" }, { "Bea", 80010 } });
    runList([](ScriptedUser& user) {
        auto list = user.window(kInvoiceList);
        list.choose(OrderSheet, QStringLiteral("Order Date"));
        EXPECT_EQ(column(list, OrderRows), (QStringList { "Abe", "Bea", "Cleo" }))
            << "the undated order is absent";
        // No order has day 80005; the locator goes to the next later one, Bea at 80010.
        typeKeys(user, list, OrderDateLocator, QStringLiteral("80005"));
        // Leaving the field is what makes the locator act on the typed number.
        list.pressKey(Qt::Key_Tab);
        EXPECT_EQ(highlighted(list, OrderRows), QStringLiteral("Bea"));
        // Moves off the first row, so that a search from day 0, which would land on Abe, could be
        // told from no search.
        list.pickRow(OrderRows, 3);
        list.type(OrderDateLocator, QStringLiteral("0"));
        EXPECT_EQ(highlighted(list, OrderRows), QStringLiteral("Cleo"));
        list.press("Close");
    });
}

TEST_F(OrdersInvoiceList, TaggingWhileShowingTaggedAndWalkingPastTheLastTag)
{
    addOrders({ { "Abe" }, { "Bea" }, { "Cleo" } });
    QString told;
    runList([&](ScriptedUser& user) {
        auto list = user.window(kInvoiceList);
        // Tag moves the highlight down by itself, so each row is picked explicitly before tagging.
        list.pickRow(OrderRows, 1).press("&Tag");
        list.pickRow(OrderRows, 3).press("&Tag");
        list.press("Sho&w Tagged");
        EXPECT_EQ(list.window().text(list.control("Sho&w All")), QStringLiteral("Sho&w All"));
        EXPECT_EQ(column(list, OrderRows), (QStringList { "Abe", "Cleo" }));
        // Works on the listed rows only. Bea is hidden at this point and therefore stays untagged.
        list.press("Tag &All");
        list.press("Sho&w All");
        EXPECT_EQ(marks(list), QStringLiteral("X-X")) << "Tag All over the tagged tags nothing new";

        // Starts from Abe and passes over untagged Bea.
        list.pickRow(OrderRows, 1).press("&Next Tag");
        EXPECT_EQ(highlighted(list, OrderRows), QStringLiteral("Cleo"));
        list.pickRow(OrderRows, 2).press("&Next Tag");
        EXPECT_EQ(highlighted(list, OrderRows), QStringLiteral("Cleo")) << "from an untagged row to the next";
        // Cleo holds the last tag, so this step finds none, shows a message and leaves the
        // highlight where it is.
        list.press("&Next Tag");
        auto box = user.message();
        told = box.text();
        EXPECT_EQ(box.icon(), rt::MessageIcon::Exclamation);
        box.answer(rt::ButtonOk);
        EXPECT_EQ(highlighted(list, OrderRows), QStringLiteral("Cleo"));
        list.press("&Prev Tag");
        EXPECT_EQ(highlighted(list, OrderRows), QStringLiteral("Abe"));
        list.press("Close");
    });
    EXPECT_EQ(told, QStringLiteral("There are no more tagged records!"));
    EXPECT_EQ(shared::IsTagged(10, records[0]), 1);
    EXPECT_EQ(shared::IsTagged(10, records[1]), 0);
}

TEST_F(OrdersInvoiceList, DeletingTheOnlyOrderLeavesOnlyAddAndAGreyedPopup)
{
    addOrders({ { "Abe" } });
    runList([](ScriptedUser& user) {
        auto list = user.window(kInvoiceList);
        // Taken while a row exists, as the counterpart to the greyed popup after the delete.
        EXPECT_EQ(popup(user, list, OrderRows), QStringLiteral("Add|&Open|&Delete"));
        // Deletes with the keyboard instead of the button; the question still has to be answered.
        list.pickRow(OrderRows, 1).key(OrderRows, Qt::Key_Delete);
        user.message().answer(rt::ButtonOk);
        EXPECT_EQ(list.window().rowCount(OrderRows), 0);
        // Each of these acts on an existing row, so all must be greyed once none is left; the
        // streamed name tells which one failed.
        for (const char* b :
            { "&Open", "&Delete", "&Tag", "&Untag", "Tag &All", "Unta&g All", "&Next Tag", "&Prev Tag" })
            EXPECT_FALSE(list.isEnabled(list.control(QString::fromLatin1(b)))) << b;
        EXPECT_FALSE(list.isEnabled(FirstNameLocator));
        EXPECT_TRUE(list.isEnabled(list.control("Add")));
        EXPECT_EQ(popup(user, list, OrderRows), QStringLiteral("Add|~&Open|~&Delete"));
        list.press("Close");
    });
    // storedTax looks the invoice up by number and gives "none" when it is not found, so the order
    // is gone from the file and not just from the list.
    EXPECT_EQ(storedTax(1), QStringLiteral("none"));
}

} // namespace
