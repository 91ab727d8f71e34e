/*
 * Works out the amounts of one order directly in the fields of the ORDERS buffer, so each step
 * reads what the step before it stored there. Line totals feed the subtotal, the subtotal feeds
 * the tax, and all of these feed the total, which is why the order of calls matters. Decimal
 * results pass through one storing helper that checks the size and rounds; a field name coming
 * back means the chain should stop. The balance stands apart, being kept as text and having no
 * such check.
 */
#include "orders/OrderFigures.h"

#include "data/Catalogue.h"
#include "runtime/storage/Declaration.h"
#include "runtime/ui/MessageBox.h"

#include <array>

namespace orders {

namespace {

rt::FieldRef lineField(const std::array<rt::FieldRef, kPricedLines>& fields, int line)
{
    return fields.at(std::size_t(line - 1));
}

const std::array<rt::FieldRef, kPricedLines>& quantities()
{
    using namespace data;
    static const std::array<rt::FieldRef, kPricedLines> f { ORD_Q1, ORD_Q2, ORD_Q3, ORD_Q4, ORD_Q5, ORD_Q6,
        ORD_Q7, ORD_Q8 };
    return f;
}

const std::array<rt::FieldRef, kPricedLines>& prices()
{
    using namespace data;
    static const std::array<rt::FieldRef, kPricedLines> f { ORD_P1, ORD_P2, ORD_P3, ORD_P4, ORD_P5, ORD_P6,
        ORD_P7, ORD_P8 };
    return f;
}

const std::array<rt::FieldRef, kPricedLines>& lineTotals()
{
    using namespace data;
    static const std::array<rt::FieldRef, kPricedLines> f { ORD_T1, ORD_T2, ORD_T3, ORD_T4, ORD_T5, ORD_T6,
        ORD_T7, ORD_T8 };
    return f;
}

// Stores the amount when it fits; else names the field.
Overflow store(rt::FieldRef field, const rt::Decimal& amount)
{
    // The check comes before the set, so a refused amount leaves the old value in the buffer.
    if (!fitsField(amount, field.decl()))
        return amountName(field);
    field.set(amount.rounded(field.decl().places));
    return std::nullopt;
}

} // namespace

rt::FieldRef quantityField(int line)
{
    return lineField(quantities(), line);
}

rt::FieldRef priceField(int line)
{
    return lineField(prices(), line);
}

rt::FieldRef lineTotalField(int line)
{
    return lineField(lineTotals(), line);
}

Overflow computeLineTotal(int line)
{
    // The product is rounded once, when stored, to the places of the total field.
    return store(lineTotalField(line), quantityField(line).decimal() * priceField(line).decimal());
}

Overflow computeSubtotal()
{
    // Adds the line totals as stored, already rounded, so the subtotal agrees with the figures
    // shown on the lines.
    rt::Decimal sum;
    for (const rt::FieldRef& t : lineTotals())
        sum += t.decimal();
    return store(data::ORD_SUBTOTAL, sum);
}

Overflow computeTax(const rt::Decimal& rate)
{
    // Only an exact capital Y makes the order taxable; otherwise the tax stays as typed.
    if (data::ORD_TAXABLE.text() != QStringLiteral("Y"))
        return std::nullopt;
    // The rate multiplies as it comes, with no division by 100: 0.05 on a subtotal of 200 gives
    // 10.
    return store(data::ORD_TAX, rate * data::ORD_SUBTOTAL.decimal());
}

Overflow computeTotal()
{
    using namespace data;
    return store(ORD_TOTAL, ORD_SUBTOTAL.decimal() + ORD_TAX.decimal() + ORD_SHIPPING.decimal());
}

// Adds the three parts again instead of reading ORD_TOTAL, so the balance does not depend on the
// total being current. With subtotal 100, tax 5, shipping 10 and "50" paid, the text stored is
// that of 65.
void computeBalance()
{
    using namespace data;
    const rt::Decimal due = ORD_TAX.decimal() + ORD_SHIPPING.decimal() + ORD_SUBTOTAL.decimal();
    ORD_BALANCE.set(plainNumberText(due - amountOfText(ORD_PAID.text())));
}

// Stops at the first amount that does not fit. Steps already run keep their new values in the
// buffer, and the balance is made only when all the others succeeded.
Overflow computeEverything(const rt::Decimal& rate)
{
    for (int line = 1; line <= kPricedLines; ++line)
        if (Overflow o = computeLineTotal(line))
            return o;
    if (Overflow o = computeSubtotal())
        return o;
    if (Overflow o = computeTax(rate))
        return o;
    if (Overflow o = computeTotal())
        return o;
    computeBalance();
    return std::nullopt;
}

QString plainNumberText(const rt::Decimal& amount)
{
    return amount.toText();
}

rt::Decimal amountOfText(const QString& text)
{
    return rt::Decimal::fromText(text.trimmed());
}

bool fitsField(const rt::Decimal& amount, const rt::FieldDecl& field)
{
    // A byte field takes whole numbers from 0 to 255; 2.5 is refused, not rounded.
    if (field.kind == rt::FieldKind::Byte)
        return amount >= rt::Decimal() && amount <= rt::Decimal::fromInt(255) && amount == amount.rounded(0);
    // The limit is ten to the number of digits before the point: size 7 with 2 places gives
    // 100000. An int64 holds this for up to 18 such digits.
    std::int64_t limit = 1;
    for (int i = 0; i < field.size - field.places; ++i)
        limit *= 10;
    // Rounding comes before the comparison because it can add a digit: with that limit, 99999.999
    // becomes 100000.00 and no longer fits.
    const rt::Decimal rounded = amount.rounded(field.places);
    const rt::Decimal magnitude = rounded.sign() < 0 ? -rounded : rounded;
    return magnitude < rt::Decimal::fromInt(limit);
}

// Finds the field by its index, first among the item lines, then among the named totals. A field
// in neither group answers its own declared name, so the message is never without one.
QString amountName(rt::FieldRef field)
{
    using namespace data;
    for (int line = 1; line <= kPricedLines; ++line) {
        if (field.index == quantityField(line).index)
            return QStringLiteral("Quantity of line %1").arg(line);
        if (field.index == priceField(line).index)
            return QStringLiteral("Item Price of line %1").arg(line);
        if (field.index == lineTotalField(line).index)
            return QStringLiteral("Total of line %1").arg(line);
    }
    struct Named {
        rt::FieldRef field;
        const char* name;
    };
    const Named named[] = { { ORD_SUBTOTAL, "SubTotal" }, { ORD_TAX, "Tax" }, { ORD_SHIPPING, "Shipping" },
        { ORD_TOTAL, "Total" } };
    for (const Named& n : named)
        if (n.field.index == field.index)
            return QString::fromLatin1(n.name);
    return field.name();
}

QString overflowCaption()
{
    return QStringLiteral("Amount Too Large");
}

QString overflowText(const QString& fieldName)
{
    return QStringLiteral("The amount does not fit in %1.").arg(fieldName);
}

void showOverflow(const QString& fieldName)
{
    rt::MessageRequest box;
    box.caption = overflowCaption();
    box.text = overflowText(fieldName);
    box.icon = rt::MessageIcon::Exclamation;
    rt::showMessage(box);
}

} // namespace orders
