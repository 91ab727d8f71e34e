#pragma once
// Turns text shown by a picture, or typed into an entry under it, back into a value, and
// tells what an entry refuses. Internal to rt_values.

#include "runtime/values/Dates.h"
#include "runtime/values/Picture.h"

#include <optional>

namespace rt {

class PictureReader {
public:
    struct Number {
        Decimal value; // as typed, not yet rounded to the picture's places
        int fractionDigits = 0;
        bool minus = false;
    };
    // "$1,234.50", "-12", "***5.00", "1234.5"; blank is 0.
    static std::optional<Number> number(QStringView text);
    // m/d/y with "/", "-" or "." between; blank is no date.
    static std::optional<DayNumber> date(QStringView text);
    // h:mm with an optional AM or PM ("8:30AM", "8:30 pm", "20:30", "8pm"); blank is no time.
    static std::optional<TimeValue> time(QStringView text);

    struct PatternDigits {
        Decimal value; // the digits as a number, with the pattern's fraction
        int significant = 0; // digits after leading zeros
        bool any = false; // any digit typed
    };
    // The digits of text typed or shown under a pattern; other characters may only be spaces
    // and the pattern's own.
    static std::optional<PatternDigits> patternDigits(const Picture& p, QStringView text);
};

} // namespace rt
