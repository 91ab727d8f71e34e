#pragma once
// A value of any kind as one thing: numbers (decimals, the integer kinds, day numbers, time
// values) as Decimal, strings as QString. Default is the number 0.

#include "runtime/values/Decimal.h"

#include <QString>
#include <variant>

namespace rt {

using Value = std::variant<Decimal, QString>;

// Which alternative a field wants, so that reading typed text yields the right one.
enum class ValueKind { Number, Text };

inline ValueKind kindOf(const Value& v)
{
    return std::holds_alternative<Decimal>(v) ? ValueKind::Number : ValueKind::Text;
}

} // namespace rt
