// The order's five figures over a table of orders: line totals, subtotal, tax, total and
// the balance text, and the amounts that do not fit their fields.
#include "orders/OrderFigures.h"

#include "data/Catalogue.h"
#include "runtime/ui/testing/TestApplication.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: what the order holds, then what it must hold afterwards. Expected amounts
// are compared as text without trailing zeros, so 2.50 has to be written "2.5". An empty overflow
// means that everything fitted.
struct FiguresCase {
    const char* name;
    int quantity1, quantity2;
    const char* price1;
    const char* price2;
    const char* taxable;
    const char* rate;
    const char* taxBefore; // what the tax held
    const char* shipping;
    const char* paid;
    // What the figures become, or the field that does not fit.
    const char* lineTotal1;
    const char* subtotal;
    const char* tax;
    const char* total;
    const char* balance;
    const char* overflow;
};

// The worked case with tax: 3 x 19.95 = 59.85, times 0.075 is 4.48875, kept as 4.49; with shipping
// of 5 the total is 69.34, and 20 paid leaves 49.34. In the overflow rows the work stops at the
// first figure that does not fit: 60000 + 60000 keeps the line total but leaves subtotal, tax and
// total at 0 and the balance empty.
const FiguresCase kCases[] = {
    { "quantity times price", 3, 0, "19.95", "0", "N", "0.075", "0", "0", "", "59.85", "59.85", "0", "59.85",
        "59.85", "" },
    { "tax rounds half away from zero", 3, 0, "19.95", "0", "Y", "0.075", "0", "5", "20", "59.85", "59.85",
        "4.49", "69.34", "49.34", "" },
    { "paid in full", 3, 0, "19.95", "0", "Y", "0.075", "0", "5", "69.34", "59.85", "59.85", "4.49", "69.34",
        "0", "" },
    { "overpaid", 3, 0, "19.95", "0", "Y", "0.075", "0", "5", "69.84", "59.85", "59.85", "4.49", "69.34",
        "-0.5", "" },
    { "an untaxed order keeps its typed tax", 3, 0, "19.95", "0", "N", "0.075", "1.23", "0", "", "59.85",
        "59.85", "1.23", "61.08", "61.08", "" },
    { "a lower-case y is not taxable", 1, 0, "100", "0", "y", "0.0825", "0", "0", "", "100", "100", "0",
        "100", "100", "" },
    { "a four-place rate", 1, 0, "100", "0", "Y", "0.0825", "0", "0", "", "100", "100", "8.25", "108.25",
        "108.25", "" },
    { "two lines add up", 2, 4, "1.25", "0.10", "N", "0", "0", "0", "1", "2.5", "2.9", "0", "2.9", "1.9",
        "" },
    { "a line total too large", 2, 0, "99999.99", "0", "N", "0", "0", "0", "", "0", "0", "0", "0", "",
        "Total of line 1" },
    { "a subtotal too large", 1, 1, "60000", "60000", "N", "0", "0", "0", "", "60000", "0", "0", "0", "",
        "SubTotal" },
    { "a tax too large", 1, 0, "99999.99", "0", "Y", "0.5", "0", "0", "", "99999.99", "99999.99", "0", "0",
        "", "Tax" },
    { "a total too large", 1, 0, "99999.99", "0", "N", "0", "0", "1", "", "99999.99", "99999.99", "0", "0",
        "", "Total" },
};

// Works on the ORDERS record in memory and never opens the file, so it needs the application
// object but no data folder.
class OrdersFigures : public ::testing::TestWithParam<FiguresCase> {
protected:
    void SetUp() override { rt::testing::ensureApplication(); }
};

rt::Decimal dec(const char* text)
{
    return rt::Decimal::fromText(QString::fromLatin1(text));
}

TEST_P(OrdersFigures, EverythingIsComputedAsTheSaveDoes)
{
    using namespace data;
    const FiguresCase& c = GetParam();
    // Lines beyond the second are not set below, so a quantity or price left by an earlier case
    // would otherwise end up in the subtotal.
    ORDERS.clear();
    ORD_Q1.set(c.quantity1);
    ORD_Q2.set(c.quantity2);
    ORD_P1.set(dec(c.price1));
    ORD_P2.set(dec(c.price2));
    ORD_TAXABLE.set(QString::fromLatin1(c.taxable));
    // Set before the computation because an order that is not taxable keeps this amount: 1.23
    // typed on 59.85 gives 61.08. A taxable order has it replaced.
    ORD_TAX.set(dec(c.taxBefore));
    ORD_SHIPPING.set(dec(c.shipping));
    ORD_PAID.set(QString::fromLatin1(c.paid));
    const orders::Overflow overflow = orders::computeEverything(dec(c.rate));
    // No overflow is turned into an empty text, so fitting and overflowing cases share one
    // comparison. The figures below are checked in both, which pins what a refused computation
    // leaves behind.
    EXPECT_EQ(overflow.value_or(QString()), QString::fromLatin1(c.overflow));
    EXPECT_EQ(ORD_T1.decimal().toText(), QString::fromLatin1(c.lineTotal1));
    EXPECT_EQ(ORD_SUBTOTAL.decimal().toText(), QString::fromLatin1(c.subtotal));
    EXPECT_EQ(ORD_TAX.decimal().toText(), QString::fromLatin1(c.tax));
    EXPECT_EQ(ORD_TOTAL.decimal().toText(), QString::fromLatin1(c.total));
    EXPECT_EQ(ORD_BALANCE.clippedText(), QString::fromLatin1(c.balance));
}

INSTANTIATE_TEST_SUITE_P(Orders, OrdersFigures, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<FiguresCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "paid in
        // full" becomes "paidinfull". Two cases whose names differ only in spaces or punctuation
        // would collide.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

TEST(OrdersFieldFit, QuantitiesTakeZeroToTwoFiftyFiveAndAmountsTheirDigits)
{
    using namespace data;
    // Each limit is tested on both sides, with the limits taken from the field's own declaration:
    // a quantity stops at 255, a price at 99999.99 with either sign, and shipping at 999.99.
    EXPECT_TRUE(orders::fitsField(rt::Decimal::fromInt(255), ORD_Q1.decl()));
    EXPECT_FALSE(orders::fitsField(rt::Decimal::fromInt(256), ORD_Q1.decl()));
    EXPECT_FALSE(orders::fitsField(rt::Decimal::fromInt(-1), ORD_Q1.decl()));
    EXPECT_TRUE(orders::fitsField(dec("-99999.99"), ORD_P1.decl()));
    EXPECT_FALSE(orders::fitsField(dec("127500"), ORD_P1.decl()));
    EXPECT_FALSE(orders::fitsField(dec("99999.995"), ORD_P1.decl())); // rounds up past the field
    EXPECT_TRUE(orders::fitsField(dec("999.99"), ORD_SHIPPING.decl()));
    EXPECT_FALSE(orders::fitsField(dec("1000"), ORD_SHIPPING.decl()));
}

} // namespace
