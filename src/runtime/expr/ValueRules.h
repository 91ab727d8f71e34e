#pragma once
// How filter expressions read values: as numbers, as texts, as true or false, and
// how two values compare (numbers when either side is one, else texts).

#include "runtime/values/Value.h"

#include <QString>

namespace rt::expr {

bool isNumber(const Value& v);
// A text read by the text-to-number rule (blank reads as 0).
Decimal toNumber(const Value& v);
// A number written by the number-to-text rule.
QString toText(const Value& v);
// A nonzero number, or a text that is not blank.
bool isTrue(const Value& v);
// Below, equal or above zero. Texts compare by character code, trailing blanks ignored.
int compareValues(const Value& a, const Value& b);

inline Value truth(bool b)
{
    return Value(Decimal::fromInt(b ? 1 : 0));
}

} // namespace rt::expr
