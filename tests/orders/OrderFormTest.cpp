// The order form through the scripted user: numbering, the client and item copies, the
// figures a save makes right, cancelling, the memo and refused amounts.
#include "OrdersFixture.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/values/Dates.h"
#include "shared/company/ChosenCompany.h"

namespace {

using namespace testing_orders;

// Control numbers of the order form, as the window driver takes them. The enum is unscoped so that
// they pass as plain int, like the results of the functions below.
enum : int {
    SelectClient = 2,
    CompanyEntry = 6,
    ZipEntry = 15,
    InvoiceEntry = 16,
    TaxableList = 20,
    CardEntry = 28,
    SubTotalEntry = 86,
    TaxEntry = 88,
    TotalEntry = 92,
    PaidEntry = 94,
    BalanceEntry = 96,
    MemoButton = 100,
};

int pickButton(int line)
{
    return 36 + 6 * (line - 1);
}
int quantityEntry(int line)
{
    return 39 + 6 * (line - 1);
}
int priceEntry(int line)
{
    return 40 + 6 * (line - 1);
}

const QString kOrdersDisk = QStringLiteral("ORDERS.TPS");

// An order as read back from the file. Amounts are text without trailing zeros, unlike the form's
// entries, which show "39.90" or "0.00". The rows are filled by position, so the order of these
// members must match the list in stored().
struct StoredOrder {
    std::int64_t number;
    QString first, company, zip, card, item1, disc1, price1, total1, subtotal, tax, total, paid, balance,
        memo;
    int quantity1;
};

class OrdersOrderForm : public OrdersFixture {
protected:
    // Leaves two items and a single client, so a list row is known by its place: row 1 is A1 and
    // row 2 is B1. The client's zip has nine digits on purpose of the copy check, where the order
    // keeps just the first five.
    void SetUp() override
    {
        OrdersFixture::SetUp();
        addItems({ { "A1", "Apple", "19.95" }, { "B1", "Bean", "2" } });
        ASSERT_TRUE(data::MAIL.open());
        data::MAIL.clear();
        data::MAI_FIRSTNAME.set(u"Dora");
        data::MAI_LASTNAME.set(u"Jones");
        data::MAI_COMPANYNAME.set(u"Jones Co");
        data::MAI_ZIP.set(u"787011234");
        data::MAI_X10.set(u"4111-1111");
        ASSERT_TRUE(data::MAIL.add());
        ASSERT_TRUE(data::MAIL.close());
    }

    // Only the invoice number is given; the clear() leaves the other fields blank. The numbers
    // need not be in order.
    void addOrders(const std::vector<int>& numbers)
    {
        ASSERT_TRUE(data::ORDERS.open());
        for (int n : numbers) {
            data::ORDERS.clear();
            data::ORD_INVOICENUMBER.set(n);
            ASSERT_TRUE(data::ORDERS.add());
        }
        ASSERT_TRUE(data::ORDERS.close());
    }

    // Runs the form on an order, the company's rate set for its thread.
    std::int32_t runForm(std::int32_t request, const ScriptedUser::Script& script, int invoice = 0)
    {
        // This runs in the procedure's thread just before the form starts. The rate is 750 with
        // four decimal places, 0.0750. For a change the order is fetched by its invoice number,
        // because the form works on the record its caller left in ORDERS; invoice 0 leaves the
        // record empty.
        return run(orders::UPDATEORDERS, request, script, [invoice] {
            shared::ChosenCompany company;
            company.salesTax = rt::Decimal::fromScaled(750, 4);
            shared::setChosenCompany(company);
            data::ORDERS.clear();
            if (invoice) {
                data::ORDERS.open();
                data::ORD_INVOICENUMBER.set(invoice);
                data::ORDERS.get(data::ORD_KEYINVOICENUMBER);
            }
        });
    }

    // Rows come in invoice-number order, not in the order they were added, so back() is the
    // highest number.
    static std::vector<StoredOrder> stored()
    {
        using namespace data;
        std::vector<StoredOrder> orders;
        EXPECT_TRUE(ORDERS.open());
        ORDERS.setOrder(ORD_KEYINVOICENUMBER);
        while (ORDERS.next())
            orders.push_back({ ORD_INVOICENUMBER.integer(), ORD_FIRSTNAME.clippedText(),
                ORD_COMPANY.clippedText(), ORD_ZIP.clippedText(), ORD_CARDNUMBER.clippedText(),
                ORD_ITEMNO1.clippedText(), ORD_DISC1.clippedText(), ORD_P1.decimal().toText(),
                ORD_T1.decimal().toText(), ORD_SUBTOTAL.decimal().toText(), ORD_TAX.decimal().toText(),
                ORD_TOTAL.decimal().toText(), ORD_PAID.clippedText(), ORD_BALANCE.clippedText(),
                ORD_MEMO.text().trimmed(), int(ORD_Q1.integer()) });
        ORDERS.close();
        return orders;
    }

    // Moves the focus, which makes the form take the value of the entry being left and run what
    // belongs to entering the new one. Typing alone does not bring up the refusals or the line's
    // figures.
    static void visit(ScriptedUser& user, WindowDriver& form, int control)
    {
        form.window().select(control);
        user.settle();
    }
};

TEST_F(OrdersOrderForm, ANewOrderIsFilledFromTheClientAndAPickedItemAndSavedWithItsFigures)
{
    const std::int32_t answer = runForm(shared::InsertRecord, [](ScriptedUser& user) {
        auto form = user.window(kOrderForm);
        // With no orders in the file the numbering starts at 1.
        EXPECT_EQ(form.contents(InvoiceEntry).trimmed(), QStringLiteral("1"));
        click(user, form, QStringLiteral("Select Client For Invoice"));
        user.window(kClientList).press("&Select");
        EXPECT_EQ(form.contents(CompanyEntry).trimmed(), QStringLiteral("Jones Co"));
        QTest::mouseClick(form.window().widget(pickButton(1)), Qt::LeftButton);
        user.settle();
        auto one = user.window(picker(1));
        one.pickRow(1, 1);
        QTest::mouseClick(one.window().widget(one.control("&Select")), Qt::LeftButton);
        user.settle();
        typeKeys(user, form, quantityEntry(1), QStringLiteral("2"));
        visit(user, form, priceEntry(1)); // entering the price computes the line
        // 2 x 19.95, without any save yet.
        EXPECT_EQ(form.contents(SubTotalEntry).trimmed(), QStringLiteral("39.90"));
        // The quantity changed after the price: the save makes the figures right.
        typeKeys(user, form, quantityEntry(1), QStringLiteral("3"));
        form.choose(TaxableList, QStringLiteral("Y"));
        typeKeys(user, form, PaidEntry, QStringLiteral("20"));
        click(user, form, QStringLiteral("OK"));
    });
    EXPECT_EQ(answer, shared::Completed);
    const std::vector<StoredOrder> orders = stored();
    ASSERT_EQ(orders.size(), 1u);
    const StoredOrder& o = orders[0];
    EXPECT_EQ(o.number, 1);
    EXPECT_EQ(o.first, QStringLiteral("Dora"));
    EXPECT_EQ(o.zip, QStringLiteral("78701"));
    EXPECT_EQ(o.card, QStringLiteral("4111-1111"));
    EXPECT_EQ(o.item1 + u'|' + o.disc1 + u'|' + o.price1, QStringLiteral("A1|Apple|19.95"));
    EXPECT_EQ(o.quantity1, 3);
    EXPECT_EQ(o.total1, QStringLiteral("59.85"));
    EXPECT_EQ(o.subtotal, QStringLiteral("59.85"));
    // The saved figures follow the last quantity: 3 x 19.95 = 59.85, tax at 0.075 is 4.49, total
    // 64.34, and less the 20 paid 44.34. Had the save kept the line computed at the price entry,
    // the subtotal would still be 39.90.
    EXPECT_EQ(o.tax, QStringLiteral("4.49"));
    EXPECT_EQ(o.total, QStringLiteral("64.34"));
    EXPECT_EQ(o.paid, QStringLiteral("20"));
    EXPECT_EQ(o.balance, QStringLiteral("44.34"));
}

TEST_F(OrdersOrderForm, APickListOrClientListClosedWithoutAChoiceCopiesNothing)
{
    runForm(shared::InsertRecord, [](ScriptedUser& user) {
        auto form = user.window(kOrderForm);
        form.press(SelectClient);
        user.window(kClientList).press("Close");
        EXPECT_EQ(form.contents(CompanyEntry).trimmed(), QString());
        form.press(pickButton(3));
        auto three = user.window(picker(3));
        three.pickRow(1, 2);
        three.press("Close");
        EXPECT_EQ(form.contents(priceEntry(3)).trimmed(), QStringLiteral("0.00"));
        form.press("OK");
    });
    // The order itself is still saved; only the copies are left out.
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].company, QString());
}

TEST_F(OrdersOrderForm, NumbersFollowTheHighestAndAFailedReservationIsRetried)
{
    addOrders({ 1, 7, 3 });
    // Injected after addOrders, whose own writes would otherwise use up the failure. The form then
    // meets it when it reserves its number, tries again and still shows 8, one above the highest
    // and not one above the last added, 3.
    rt::injectFault(kOrdersDisk, rt::FaultPoint::Write, rt::CreatesDuplicateKey, 1);
    runForm(shared::InsertRecord, [](ScriptedUser& user) {
        auto form = user.window(kOrderForm);
        EXPECT_EQ(form.contents(InvoiceEntry).trimmed(), QStringLiteral("8"));
        form.press("OK");
    });
    ASSERT_EQ(stored().size(), 4u);
    EXPECT_EQ(stored().back().number, 8);

    // Three failures in a row ask message 25; Cancel gives up and nothing is added.
    rt::injectFault(kOrdersDisk, rt::FaultPoint::Write, rt::CreatesDuplicateKey, 3);
    QString caption;
    // The script waits for a message instead of the form, since without a reserved number the form
    // is not shown.
    const std::int32_t answer = runForm(shared::InsertRecord, [&](ScriptedUser& user) {
        auto box = user.message();
        caption = box.caption();
        box.answer(rt::ButtonCancel);
    });
    EXPECT_EQ(caption, QStringLiteral("Auto Increment Error"));
    EXPECT_EQ(answer, shared::Cancelled);
    EXPECT_EQ(stored().size(), 4u);
}

TEST_F(OrdersOrderForm, CancellingANewOrderDeletesItsPlaceholder)
{
    addOrders({ 4 });
    const std::int32_t answer = runForm(shared::InsertRecord, [](ScriptedUser& user) {
        auto form = user.window(kOrderForm);
        // The number 5 is already held by a row in the file while the form is open. After Cancel
        // only invoice 4 may be left; the untouched form closes without a question.
        EXPECT_EQ(form.contents(InvoiceEntry).trimmed(), QStringLiteral("5"));
        form.press("Cancel");
    });
    EXPECT_EQ(answer, shared::Cancelled);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].number, 4);
}

TEST_F(OrdersOrderForm, AnEditOfTheMemoAloneIsAskedAboutAndSaved)
{
    addOrders({ 2 });
    QString asked;
    runForm(
        shared::ChangeRecord,
        [&](ScriptedUser& user) {
            auto form = user.window(kOrderForm);
            form.press(MemoButton);
            auto memo = user.window(QStringLiteral("MEMOWINDOW$WINDOW"));
            EXPECT_EQ(memo.title(), QStringLiteral("Invoice Memo This Will Print On Invoice"));
            memo.type(1, QStringLiteral("Leave at the back door"));
            memo.press("Ok");
            // Nothing but the memo differs, and that has to count as a change: Cancel then asks,
            // and Yes saves the order instead of dropping the edit.
            form.press("Cancel");
            auto box = user.message();
            asked = box.caption();
            box.answer(rt::ButtonYes);
        },
        2);
    EXPECT_EQ(asked, QStringLiteral("Update Cancelled"));
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].memo, QStringLiteral("Leave at the back door"));
}

TEST_F(OrdersOrderForm, AnAmountOrQuantityTooLargeIsRefusedAndTheFieldKeepsItsValue)
{
    std::vector<QString> told;
    runForm(shared::InsertRecord, [&](ScriptedUser& user) {
        auto form = user.window(kOrderForm);
        form.type(priceEntry(1), QStringLiteral("27500"));
        // Leaving the entry makes the form accept 27500, which gives the later refusal a value to
        // fall back on.
        visit(user, form, quantityEntry(1));
        form.type(priceEntry(1), QStringLiteral("127500"));
        visit(user, form, quantityEntry(1));
        auto box = user.message();
        told.push_back(box.text());
        box.answer(rt::ButtonOk);
        // One more than a quantity can hold, refused on leaving the entry just as the price was.
        form.type(quantityEntry(1), QStringLiteral("256"));
        visit(user, form, priceEntry(2));
        auto second = user.message();
        told.push_back(second.text());
        second.answer(rt::ButtonOk);
        form.type(quantityEntry(1), QStringLiteral("4"));
        // A quantity of 4 fits its own field, so no message comes here; 4 x 27500 = 110000 exceeds
        // the line total's 99999.99 and is found only at the save.
        visit(user, form, priceEntry(2));
        // 4 x 27500 is too large for the line total: the save is refused and nothing changes.
        form.press("OK");
        auto third = user.message();
        told.push_back(third.text());
        third.answer(rt::ButtonOk);
        // A refused save must leave the form open, so that the quantity can be put right and OK
        // pressed again.
        EXPECT_TRUE(user.isOpen(kOrderForm));
        form.type(quantityEntry(1), QStringLiteral("3"));
        form.press("OK");
    });
    EXPECT_EQ(told,
        (std::vector<QString> { "The amount does not fit in Item Price of line 1.",
            "The amount does not fit in Quantity of line 1.",
            "The amount does not fit in Total of line 1." }));
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].price1, QStringLiteral("27500"));
    // 3 x 27500 = 82500 fits. The price it rests on is the one accepted first, not the refused
    // 127500.
    EXPECT_EQ(stored()[0].total1, QStringLiteral("82500"));
}

} // namespace
