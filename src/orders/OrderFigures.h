#pragma once
// The figures of the order in the ORDERS buffer: line totals, subtotal, tax, total and
// balance, in exact decimals. A computed amount that does not fit its field is not stored:
// the step answers the field's name and leaves the field as it was.

#include "runtime/storage/FieldRef.h"
#include "runtime/values/Decimal.h"

#include <QString>
#include <optional>

namespace orders {

inline constexpr int kPricedLines = 8;

// What a step answers: the name of the field it could not fill, or none.
using Overflow = std::optional<QString>;

// The fields of item line n (1 to 8).
rt::FieldRef quantityField(int line);
rt::FieldRef priceField(int line);
rt::FieldRef lineTotalField(int line);

// The steps, in the order the form runs them.
Overflow computeLineTotal(int line); // quantity x price
Overflow computeSubtotal(); // the eight line totals
Overflow computeTax(const rt::Decimal& rate); // rate x subtotal, only for a taxable order
Overflow computeTotal(); // subtotal + tax + shipping
void computeBalance(); // as text: tax + shipping + subtotal - paid
// Every step, as a save runs them.
Overflow computeEverything(const rt::Decimal& rate);

// Amounts kept as text: "12.5", "0", "-0.5"; the text back as its number (blank is 0).
QString plainNumberText(const rt::Decimal& amount);
rt::Decimal amountOfText(const QString& text);

// Whether an amount fits a decimal field of that many digits and places once rounded.
bool fitsField(const rt::Decimal& amount, const rt::FieldDecl& field);
// The name of an amount field as the form's messages give it.
QString amountName(rt::FieldRef field);
// Tells the user that the amount does not fit that field.
void showOverflow(const QString& fieldName);
QString overflowCaption();
QString overflowText(const QString& fieldName);

} // namespace orders
