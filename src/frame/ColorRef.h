#pragma once
// A colour as the window definitions and parameter blocks give it: a Windows colour value
// (0x00BBGGRR), or -1 for "no colour of its own" (keep the control's colour, or no fill).

#include <QColor>
#include <cstdint>

namespace frame {

struct ColorRef {
    std::int32_t value = 0;

    static constexpr ColorRef none() { return { -1 }; }
    static constexpr ColorRef rgb(int r, int g, int b) { return { (b << 16) | (g << 8) | r }; }

    bool isNone() const { return value == -1; }
    QColor toQColor() const
    {
        return isNone() ? QColor() : QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
    }
};

} // namespace frame
