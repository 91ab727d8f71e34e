#pragma once
// A data folder of the test's own with the inventory, company, contact and order files the
// test fills, the procedures run by the scripted user, and what landed in the files.

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "orders/Orders.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/TempDataFolder.h"
#include "shared/procedure/RequestCodes.h"

#include <QTest>
#include <vector>

namespace testing_orders {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

inline const QString kInventoryList = QStringLiteral("INVENTORYFILEBROWSE$QUICKWINDOW");
inline const QString kItemForm = QStringLiteral("UPDATEINVENTOR$FORMWINDOW");
inline const QString kCompanyList = QStringLiteral("COMPANYNAME$QUICKWINDOW");
inline const QString kCompanyForm = QStringLiteral("UPDATECOMPANY$FORMWINDOW");
inline const QString kOrderForm = QStringLiteral("UPDATEORDERS$FORMWINDOW");
inline const QString kClientList = QStringLiteral("SELECTCLIENT$QUICKWINDOW");

inline QString picker(int line)
{
    return QStringLiteral("LOOKUP%1$QUICKWINDOW").arg(line);
}

struct Item {
    QString code, description, price;
    friend bool operator==(const Item&, const Item&) = default;
};

inline void PrintTo(const Item& i, std::ostream* os)
{
    *os << '{' << i.code.toStdString() << ", " << i.description.toStdString() << ", " << i.price.toStdString()
        << '}';
}

class OrdersFixture : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        for (rt::DataFile* f : { &data::INVENTOR, &data::COMPANY, &data::ORDERS, &data::MAIL })
            ASSERT_TRUE(f->create());
    }

    void addItems(const std::vector<Item>& items)
    {
        ASSERT_TRUE(data::INVENTOR.open());
        for (const Item& i : items) {
            data::INVENTOR.clear();
            data::INV_ITEM.set(i.code);
            data::INV_DISC.set(i.description);
            data::INV_PRICE.set(rt::Decimal::fromText(i.price));
            ASSERT_TRUE(data::INVENTOR.add());
        }
        ASSERT_TRUE(data::INVENTOR.close());
    }

    // Every item, in the order it is stored.
    static std::vector<Item> storedItems()
    {
        std::vector<Item> items;
        EXPECT_TRUE(data::INVENTOR.open());
        data::INVENTOR.setOrder();
        while (data::INVENTOR.next())
            items.push_back({ data::INV_ITEM.clippedText(), data::INV_DISC.clippedText(),
                data::INV_PRICE.decimal().toText() });
        data::INVENTOR.close();
        return items;
    }

    // Runs a procedure as its caller would, with that request, and answers its response.
    static std::int32_t run(void (*procedure)(), std::int32_t request, const ScriptedUser::Script& script,
        const std::function<void()>& before = {})
    {
        std::int32_t answer = -1;
        ScriptedUser::run(
            [&] {
                if (before)
                    before();
                data::globals().SharedRequest = request;
                procedure();
                answer = data::globals().SharedResponse;
            },
            script);
        return answer;
    }

    // Types as the user does, key by key, into a control that has the focus.
    static void typeKeys(ScriptedUser& user, WindowDriver& w, int control, const QString& text)
    {
        QWidget* widget = w.window().widget(control);
        w.window().select(control);
        user.settle();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widget, text);
        user.settle();
    }

    static void click(ScriptedUser& user, WindowDriver& w, const QString& button)
    {
        QTest::mouseClick(w.window().widget(w.control(button)), Qt::LeftButton);
        user.settle();
    }
};

} // namespace testing_orders
