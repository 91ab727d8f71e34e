// The inventory through its windows: items added and refused, blank codes, deleting, and
// the item pickers with their first-letter steps and their own state each.
#include "OrdersFixture.h"

#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"

namespace {

using namespace testing_orders;

enum : int { Rows = 1, Sheet = 7 };

class OrdersInventory : public OrdersFixture {
protected:
    // The item the list highlights, by its code column.
    static QString highlighted(const WindowDriver& w) { return w.contents(Rows).trimmed(); }
};

TEST_F(OrdersInventory, AnItemTypedIntoTheFormIsStoredAndHighlighted)
{
    // Stored before A100 though its code sorts after it, so the final check can tell stored order
    // from code order.
    addItems({ { "B200", "Brush", "4.5" } });
    const std::int32_t answer = run(orders::INVENTORYFILEBROWSE, shared::NoRequest, [](ScriptedUser& user) {
        auto list = user.window(kInventoryList);
        EXPECT_EQ(list.title(), QStringLiteral("Browse the INVENTORY File"));
        EXPECT_FALSE(list.isShown(list.control("&Select")));
        click(user, list, QStringLiteral("&Add"));
        auto form = user.window(kItemForm);
        EXPECT_EQ(form.title(), QStringLiteral("Adding a INVENTOR Record"));
        typeKeys(user, form, form.control("ITEM:"), QStringLiteral("A100"));
        typeKeys(user, form, form.control("DESC:"), QStringLiteral("Soap"));
        typeKeys(user, form, form.control("PRICE:"), QStringLiteral("-2.25"));
        click(user, form, QStringLiteral("OK"));
        EXPECT_FALSE(user.isOpen(kItemForm));
        // The contents hold more than the code, so only their beginning is compared.
        EXPECT_TRUE(highlighted(list).startsWith(QStringLiteral("A100")));
        list.press("Close");
    });
    // Close answers Cancelled even though an item was added during the run.
    EXPECT_EQ(answer, shared::Cancelled);
    EXPECT_EQ(storedItems(), (std::vector<Item> { { "B200", "Brush", "4.5" }, { "A100", "Soap", "-2.25" } }));
}

TEST_F(OrdersInventory, ACodeThatDiffersOnlyInCaseIsRefusedAndBlankCodesAreNot)
{
    addItems({ { "AB1", "First", "1" } });
    std::vector<QString> refusals;
    run(orders::INVENTORYFILEBROWSE, shared::NoRequest, [&](ScriptedUser& user) {
        auto list = user.window(kInventoryList);
        // Presses OK without checking the outcome: after a refusal the form is still open and the
        // caller has to deal with it.
        auto add = [&](const QString& code, const QString& description) {
            list.press("&Add");
            auto form = user.window(kItemForm);
            form.type("ITEM:", code);
            form.type("DESC:", description);
            form.press("OK");
        };
        add(QStringLiteral("ab1"), QStringLiteral("Second"));
        // A refusal leaves three things to answer in turn: the message, the form still open behind
        // it, and the question that Cancel raises.
        auto box = user.message();
        refusals.push_back(box.caption() + u'|' + box.text());
        box.answer(rt::ButtonOk);
        user.window(kItemForm).press("Cancel");
        user.message().answer(rt::ButtonNo); // drop the refused item
        add(QString(), QStringLiteral("Loose one"));
        add(QString(), QStringLiteral("Loose two"));
        // Blank codes are not in the item-code order.
        EXPECT_EQ(list.window().rowCount(Rows), 1);
        list.choose(Sheet, QStringLiteral("Description"));
        // The description order holds AB1 and both items without a code, so this count shows that
        // the two were stored.
        EXPECT_EQ(list.window().rowCount(Rows), 3);
        list.press("Close");
    });
    ASSERT_EQ(refusals.size(), 1u);
    // Checks only that the message names the key, so its other wording can change without breaking
    // the test.
    EXPECT_TRUE(refusals[0].contains(QStringLiteral("INV:KEYITEM"))) << refusals[0].toStdString();
    // The refused "ab1" is absent, and the prices that were never typed are stored as 0.
    EXPECT_EQ(storedItems(),
        (std::vector<Item> { { "AB1", "First", "1" }, { "", "Loose one", "0" }, { "", "Loose two", "0" } }));
}

TEST_F(OrdersInventory, DeletingAnItemWithABlankCodeDeletesThatItemOnly)
{
    // Both loose items have the same blank code; only description and price tell them apart.
    addItems({ { "", "Loose one", "1" }, { "", "Loose two", "2" }, { "C1", "Coded", "3" } });
    run(orders::INVENTORYFILEBROWSE, shared::NoRequest, [](ScriptedUser& user) {
        auto list = user.window(kInventoryList);
        // Needed to reach the loose items at all, since the code order leaves them out. By
        // description the rows are Coded, Loose one, Loose two.
        list.choose(Sheet, QStringLiteral("Description"));
        list.pickRow(Rows, 3); // Loose two
        list.press("&Delete");
        user.message().answer(rt::ButtonOk);
        list.press("Close");
    });
    EXPECT_EQ(storedItems(), (std::vector<Item> { { "", "Loose one", "1" }, { "C1", "Coded", "3" } }));
}

// Three items begin with B, with one item before them and one after, so a step through the B items
// can be told from a plain move down the list.
class OrdersItemPickers : public OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        addItems({ { "A1", "Apple", "1" }, { "B1", "Bean", "2" }, { "B2", "Berry", "3" },
            { "B3", "Bran", "4" }, { "C1", "Corn", "5" } });
    }
    enum : int { PickerRows = 1 };
    // Cuts the row to its first two characters, which is the whole code only because these items
    // all have two-character codes.
    static QString code(const WindowDriver& w) { return w.contents(PickerRows).trimmed().left(2); }
};

TEST_F(OrdersItemPickers, RepeatingALetterWalksTheItemsThatBeginWithItThenStartsAgain)
{
    const std::int32_t answer = run(orders::LOOKUP1, shared::SelectRecord, [](ScriptedUser& user) {
        auto w = user.window(picker(1));
        EXPECT_EQ(w.title(), QStringLiteral("Browse the INVENTOR File"));
        // The control's widget hands its focus to an inner one; the keys have to go to that inner
        // widget.
        QWidget* list = w.window().widget(PickerRows)->focusProxy();
        list->setFocus();
        std::vector<QString> seen;
        // One press more than there are B items, so the fourth shows the return to B1.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClicks(list, QStringLiteral("b"));
            // Lets the list act on the key before its highlight is read.
            user.settle();
            seen.push_back(code(w));
        }
        EXPECT_EQ(seen, (std::vector<QString> { "B1", "B2", "B3", "B1" }));
        QTest::keyClicks(list, QStringLiteral("c"));
        user.settle();
        click(user, w, QStringLiteral("&Select"));
    });
    EXPECT_EQ(answer, shared::Completed);
}

TEST_F(OrdersItemPickers, ASelectRequestOpensAtTheCodeInTheBufferAndEachPickerKeepsItsOwnPlace)
{
    std::vector<QString> opened;
    QString left;
    ScriptedUser::run(
        [] {
            data::INVENTOR.clear();
            // The picker takes its starting place from this buffer, so the code and the request
            // must be set before the call.
            data::INV_ITEM.set(u"B2");
            data::globals().SharedRequest = shared::SelectRecord;
            orders::LOOKUP3();
        },
        [&](ScriptedUser& user) {
            auto three = user.window(picker(3));
            opened.push_back(code(three));
            three.press("Close");
        });
    ScriptedUser::run(
        [&] {
            // With a blank code the picker opens at the first item, A1. A place shared with the
            // earlier picker would give B2 instead.
            data::INVENTOR.clear();
            data::globals().SharedRequest = shared::SelectRecord;
            orders::LOOKUP5();
            // Read as soon as the picker returns, while the buffer still holds what it left there.
            left = data::INV_ITEM.clippedText();
        },
        [&](ScriptedUser& user) {
            auto five = user.window(picker(5));
            opened.push_back(code(five));
            five.pickRow(PickerRows, 5);
            five.press("Close"); // leaves the highlighted item, answers 2
        });
    EXPECT_EQ(opened, (std::vector<QString> { "B2", "A1" }));
    EXPECT_EQ(left, QStringLiteral("C1"));
}

TEST_F(OrdersInventory, AnEmptyInventorySelectsAClearedItem)
{
    // The question marks match no expected value, so the check also fails if the block below never
    // fills them in.
    Item left { "?", "?", "?" };
    ScriptedUser::run(
        [&] {
            // Puts a code and a price in the buffer beforehand, to show that selecting from an
            // empty list clears them.
            data::INV_ITEM.set(u"X");
            data::INV_PRICE.set(rt::Decimal::fromInt(9));
            data::globals().SharedRequest = shared::SelectRecord;
            orders::LOOKUP8();
            left = { data::INV_ITEM.clippedText(), data::INV_DISC.clippedText(),
                data::INV_PRICE.decimal().toText() };
            // Joins code and response in one string: a blank code with answer 1 gives "1", while a
            // code left in place would give "X1".
            left.code += QString::number(data::globals().SharedResponse);
        },
        [](ScriptedUser& user) { user.window(picker(8)).press("&Select"); });
    EXPECT_EQ(left, (Item { "1", "", "0" })); // answered 1 with a blank code
}

} // namespace
