#include "runtime/expr/ValueRules.h"

#include "runtime/values/FixedString.h"

#include <variant>

namespace rt::expr {

bool isNumber(const Value& v)
{
    return std::holds_alternative<Decimal>(v);
}

Decimal toNumber(const Value& v)
{
    if (const Decimal* d = std::get_if<Decimal>(&v))
        return *d;
    return Decimal::fromText(std::get<QString>(v));
}

QString toText(const Value& v)
{
    if (const QString* s = std::get_if<QString>(&v))
        return *s;
    return std::get<Decimal>(v).toText();
}

bool isTrue(const Value& v)
{
    if (const Decimal* d = std::get_if<Decimal>(&v))
        return !d->isZero();
    return !isBlank(std::get<QString>(v));
}

int compareValues(const Value& a, const Value& b)
{
    if (isNumber(a) || isNumber(b)) {
        const auto order = toNumber(a) <=> toNumber(b);
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    return compareStrings(std::get<QString>(a), std::get<QString>(b));
}

} // namespace rt::expr
