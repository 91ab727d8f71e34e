#include "runtime/report/Mils.h"

namespace rt {

Mils milsFromInches(const Decimal& inches)
{
    return Mils(std::int32_t(inches.toScaled(3)));
}

std::int32_t tenthsOfMillimetreFromInches(const Decimal& inches)
{
    return std::int32_t((inches * Decimal::fromInt(254)).toScaled(0));
}

Mils milsFromTenthsOfMillimetre(std::int32_t tenths)
{
    // 1 inch = 254 tenths of a millimetre; round half away from zero.
    const std::int64_t scaled = std::int64_t(tenths) * 1000;
    const std::int64_t half = scaled >= 0 ? 127 : -127;
    return Mils(std::int32_t((scaled + half) / 254));
}

double milsFromPoints(double points)
{
    return points * 1000.0 / 72.0;
}

} // namespace rt
