#pragma once
// Entries over the order's amounts that refuse what their field cannot hold: an amount too
// large for its digits, a quantity beyond 0 to 255. The refusal names the field for the
// user, and the field keeps its value (the buffer would otherwise drop the leading digits).

#include "orders/EntryRefusals.h"
#include "runtime/storage/FieldRef.h"
#include "runtime/ui/Binding.h"

#include <QString>

namespace orders {

// A decimal or byte field through a numeric picture.
rt::BindingPtr bindAmount(rt::FieldRef field, const QString& picture, EntryRefusalsPtr refusals);
// A text field that holds an amount as plain number text, shown through a numeric picture.
rt::BindingPtr bindAmountText(rt::FieldRef field, const QString& picture);

} // namespace orders
