#pragma once
// Renders values through a parsed picture into a caller's buffer, so that formatting costs
// one allocation (the result) and the entry check none. Internal to rt_values.

#include "runtime/values/Picture.h"

#include <cstdint>

namespace rt {

class PictureFormatter {
public:
    // Enough UTF-16 units for any numeric, date, time or pattern picture.
    static constexpr int bufferSize = 2 * Picture::maxPatternLength + 2;

    struct Rendered {
        int length; // UTF-16 units written
        bool fits; // false: the value is too wide and out holds '#' fill
    };

    // Not for string pictures.
    static Rendered render(const Picture& p, const Decimal& value, char16_t* out);
    static Rendered renderText(const Picture& p, QStringView text, char16_t* out);

    // Whether text stands as a pattern shows it: its characters at their places and digits
    // or blanks at the digit positions. Digits among the pattern's own characters are then
    // not the value's.
    static bool laidOut(const Picture& p, QStringView text);

private:
    static Rendered numeric(const Picture& p, const Decimal& value, char16_t* out);
    static Rendered date(const Picture& p, const Decimal& value, char16_t* out);
    static Rendered time(const Picture& p, const Decimal& value, char16_t* out);
    // digits: one per digit position, in pattern order.
    static Rendered pattern(const Picture& p, const std::uint8_t* digits, char16_t* out);
    static Rendered overflow(const Picture& p, char16_t* out);
    static Rendered blank(const Picture& p, char16_t* out);
};

} // namespace rt
