#pragma once
// Orders and companies of the test's own, a recording printer at the office, and the invoice
// list and the company selectors as the user sees them.

#include "OrdersFixture.h"

#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/WindowImpl.h"

#include <QAction>

#include <QMenu>
#include <memory>

namespace testing_orders {

inline const QString kInvoiceList = QStringLiteral("INVOICEBROWSE$BROWSEWINDOW");

// The invoice list's controls the tests reach by number.
enum InvoiceListControl : int {
    OrderSheet = 1,
    FirstNameLocator = 3,
    OrderDateLocator = 13,
    OrderRows = 22,
};

struct StoredOrderRow {
    const char* first;
    int day = 0; // the order date; 0 undated
    const char* balance = "";
    bool printed = false;
    const char* company = "";
};

class InvoiceListFixture : public OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        rt::Printers::instance().reset();
        office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office"));
        rt::Printers::instance().add(office);
        ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office")));
    }
    void TearDown() override
    {
        rt::Printers::instance().reset();
        OrdersFixture::TearDown();
    }

    // Adds the orders, numbered from 1 in this order, with one taxable line of 100.00 each.
    void addOrders(const std::vector<StoredOrderRow>& orders)
    {
        using namespace data;
        ASSERT_TRUE(ORDERS.open());
        for (const StoredOrderRow& o : orders) {
            ORDERS.clear();
            ORD_INVOICENUMBER.set(std::int64_t(records.size() + 1));
            ORD_FIRSTNAME.set(QString::fromUtf8(o.first));
            ORD_COMPANY.set(QString::fromUtf8(o.company));
            ORD_ORDERDATE.set(o.day);
            ORD_BALANCE.set(QString::fromUtf8(o.balance));
            ORD_PRINTED.set(o.printed ? u"Y" : u"");
            ORD_TAXABLE.set(u"Y");
            ORD_Q1.set(1);
            ORD_P1.set(rt::Decimal::fromInt(100));
            ASSERT_TRUE(ORDERS.add());
            records.push_back(std::int32_t(ORDERS.recordNumber()));
        }
        ASSERT_TRUE(ORDERS.close());
    }

    struct Company {
        const char* name;
        const char* rate;
        double phone = 0;
    };
    void addCompanies(const std::vector<Company>& companies)
    {
        using namespace data;
        ASSERT_TRUE(COMPANY.open());
        for (const Company& c : companies) {
            COMPANY.clear();
            COM_COMPANYNAME.set(QString::fromUtf8(c.name));
            COM_SALESTAX.set(rt::Decimal::fromText(QString::fromLatin1(c.rate)));
            COM_PHONE.set(rt::Decimal::fromInt(std::int64_t(c.phone)));
            ASSERT_TRUE(COMPANY.add());
        }
        ASSERT_TRUE(COMPANY.close());
    }

    // The list's column (1 the first name) from top to bottom.
    static QStringList column(WindowDriver& w, int list, int cell = 1)
    {
        QStringList out;
        rt::Window& win = w.window();
        for (int r = 1; r <= win.rowCount(list); ++r)
            out << win.row(list, r).value(cell).trimmed();
        return out;
    }
    static QString highlighted(WindowDriver& w, int list, int cell = 1)
    {
        rt::Window& win = w.window();
        return win.row(list, win.choice(list)).value(cell).trimmed();
    }

    // The popup as the list shows it on a right click ("~" before a greyed item, "-" for a
    // line), then dismissed.
    static QString popup(ScriptedUser& user, WindowDriver& w, int list)
    {
        w.window().impl().post(rt::Event { rt::EventKind::NewSelection, list, rt::KeyMouseRight });
        user.settle();
        QStringList items;
        QMenu* menu = w.window().impl().popupMenu;
        if (!menu)
            return {};
        for (QAction* a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : (a->isEnabled() ? "" : "~") + a->text());
        menu->hide();
        user.settle();
        return items.join(u'|');
    }

    // Answers "Do you wish to PREVIEW this Report?" with No and lets the invoices print.
    static void printWithoutPreview(ScriptedUser& user)
    {
        rt::testing::MessageDriver m = user.message();
        EXPECT_EQ(m.text(), QStringLiteral("Do you wish to PREVIEW this Report?"));
        m.answer(rt::ButtonNo);
        while (user.isOpen(QStringLiteral("PRINTINVOICE$PROGRESSWINDOW")))
            user.settle();
    }

    std::vector<QStringList> pageTexts() const
    {
        std::vector<QStringList> pages;
        for (const auto& job : office->jobs())
            for (const rt::Page& page : job.pages) {
                QStringList texts;
                for (const rt::PageItem& item : page.items)
                    if (item.kind == rt::PageItemKind::Text)
                        texts << item.text.trimmed();
                pages.push_back(texts);
            }
        return pages;
    }

    static QString storedTax(int invoice)
    {
        using namespace data;
        EXPECT_TRUE(ORDERS.open());
        ORD_INVOICENUMBER.set(invoice);
        const bool found = ORDERS.get(ORD_KEYINVOICENUMBER);
        const QString tax = found ? ORD_TAX.decimal().toText() : QStringLiteral("none");
        ORDERS.close();
        return tax;
    }

    std::shared_ptr<rt::testing::RecordingPrinter> office;
    std::vector<std::int32_t> records;
};

} // namespace testing_orders
