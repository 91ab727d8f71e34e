#pragma once
// The sales-tax rate as the company form shows and takes it: a point and five digits, the
// rate in hundred-thousandths (0.0650 shows ".06500").

#include "orders/EntryRefusals.h"
#include "runtime/storage/FieldRef.h"
#include "runtime/ui/Binding.h"

#include <QString>
#include <optional>

namespace orders {

QString rateText(const rt::Decimal& rate);
// A rate is a fraction of one: 0.0650 is 6.5 per cent; 1 or more is no rate the form takes.
bool isFractionOfOne(const rt::Decimal& rate);
// The rate typed as up to five digits after the fixed point (missing digits are zeros),
// rounded half away from zero to four places; none for anything else.
std::optional<rt::Decimal> readRate(const QString& typed);
// An entry over COM:SALESTAX. A rate that rounds to 1.0000 or more is no fraction of one: it
// is refused, noted for a message, and the field keeps its rate.
rt::BindingPtr bindRate(rt::FieldRef rate, EntryRefusalsPtr refusals);

} // namespace orders
