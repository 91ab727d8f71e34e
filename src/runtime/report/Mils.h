#pragma once
// Lengths on paper in thousandths of an inch, the unit of every report definition and page,
// with points and rectangles of them. Conversions to and from other units are the named
// functions below; nothing else multiplies by 1000, 72 or 254.

#include "runtime/values/Decimal.h"

#include <compare>
#include <cstdint>

namespace rt {

class Mils {
public:
    constexpr Mils() = default;
    constexpr explicit Mils(std::int32_t thousandths)
        : v_(thousandths)
    {
    }

    constexpr std::int32_t value() const { return v_; }

    constexpr Mils operator+(Mils o) const { return Mils(v_ + o.v_); }
    constexpr Mils operator-(Mils o) const { return Mils(v_ - o.v_); }
    constexpr Mils operator-() const { return Mils(-v_); }
    constexpr Mils& operator+=(Mils o)
    {
        v_ += o.v_;
        return *this;
    }
    constexpr Mils& operator-=(Mils o)
    {
        v_ -= o.v_;
        return *this;
    }
    constexpr Mils operator*(std::int32_t n) const { return Mils(v_ * n); }
    // How many whole lengths o fit in this one; 0 when o is not positive.
    constexpr std::int32_t fits(Mils o) const { return o.v_ > 0 ? v_ / o.v_ : 0; }

    constexpr auto operator<=>(const Mils&) const = default;

private:
    std::int32_t v_ = 0;
};

struct MilsPoint {
    Mils x;
    Mils y;
    constexpr bool operator==(const MilsPoint&) const = default;
    constexpr MilsPoint operator+(MilsPoint o) const { return { x + o.x, y + o.y }; }
};

struct MilsSize {
    Mils width;
    Mils height;
    constexpr bool operator==(const MilsSize&) const = default;
};

struct MilsRect {
    Mils x;
    Mils y;
    Mils width;
    Mils height;
    constexpr bool operator==(const MilsRect&) const = default;
    constexpr MilsPoint topLeft() const { return { x, y }; }
    constexpr MilsSize size() const { return { width, height }; }
    constexpr Mils right() const { return x + width; }
    constexpr Mils bottom() const { return y + height; }
    constexpr MilsRect movedBy(MilsPoint d) const { return { x + d.x, y + d.y, width, height }; }
};

constexpr MilsRect milsRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    return { Mils(x), Mils(y), Mils(width), Mils(height) };
}

// An inch value (a label definition's DECIMAL(5,3)) as thousandths, rounded half away from zero.
Mils milsFromInches(const Decimal& inches);
// An inch value in tenths of a millimetre, as a custom paper size goes to the printer
// (inches x 254), rounded half away from zero.
std::int32_t tenthsOfMillimetreFromInches(const Decimal& inches);
// Tenths of a millimetre back to thousandths of an inch, rounded to the nearest.
Mils milsFromTenthsOfMillimetre(std::int32_t tenths);
// A font size in points as thousandths of an inch (a point is 1/72 inch).
double milsFromPoints(double points);
// A length in pixels of a device with the given dots per inch.
constexpr double toDevicePixels(Mils length, double dotsPerInch)
{
    return length.value() * dotsPerInch / 1000.0;
}
constexpr double inchesOf(Mils length)
{
    return length.value() / 1000.0;
}

} // namespace rt
