#pragma once
// An exact decimal number, the value of every DECIMAL field and of all arithmetic on numbers.
// Held as a 128-bit integer scaled by 10^-places: up to 31 places and 31 integer digits, 38
// significant digits in all (a long integer part leaves fewer places). Small values, the
// usual case, take the short paths.

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>

namespace rt {

class Decimal {
public:
    static constexpr int maxPlaces = 31;
    static constexpr int maxIntegerDigits = 31;
    static constexpr int maxDigits = 38;

    constexpr Decimal() = default;

    static Decimal fromInt(std::int64_t value);
    // fromScaled(12345, 2) is 123.45; places above maxPlaces are rounded away.
    static Decimal fromScaled(std::int64_t mantissa, int places);
    // The text-to-number rule: leading spaces skipped, an optional "-", digits, an optional
    // "." with digits and an optional exponent; reading stops at any other character; no
    // digits at all is 0.
    static Decimal fromText(QStringView text);

    // The number-to-text rule: "-" when negative, at least one integer digit, and "." with
    // the significant fraction digits only when there is a fraction (12.5 -> "12.5").
    QString toText() const;
    double toDouble() const;

    // Rounded half away from zero to `places` (0..31), scaled: 1.235 -> 124 at 2 places.
    // Saturates at the int64 range.
    std::int64_t toScaled(int places) const;
    Decimal rounded(int places) const;
    // Toward zero, saturating at the int64 range.
    std::int64_t truncated() const;
    // As stored in a DECIMAL(digits, places) field: rounded to its places, then the integer
    // digits that do not fit dropped (123.456 in DECIMAL(4,2) is 23.46).
    Decimal fitted(int digits, int places) const;
    // As stored in the integer kinds: fraction dropped toward zero, then wrapped to the size
    // (300 in a BYTE is 44, 32768 in a SHORT is -32768), as the 8/16/32-bit stores do.
    std::uint8_t toByte() const;
    std::int16_t toShort() const;
    std::int32_t toLong() const;

    bool isZero() const { return mantissa_ == 0; }
    int sign() const { return mantissa_ < 0 ? -1 : mantissa_ > 0 ? 1 : 0; }
    // Places as held; values compare equal whatever their places (1.50 == 1.5).
    int places() const { return places_; }

    // Results keep at most 31 integer digits (higher ones are dropped, as on storing) and
    // are rounded half away from zero where places must go. Division keeps 31 places (fewer
    // when the integer part is long); dividing by zero yields 0.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    // The raw parts, for code that renders digits itself: value = mantissa * 10^-places.
    __int128 mantissa() const { return mantissa_; }
    static Decimal fromParts(__int128 mantissa, int places);

private:
    __int128 mantissa_ = 0; // |mantissa_| < 10^38
    std::int8_t places_ = 0; // 0..31
};

} // namespace rt
