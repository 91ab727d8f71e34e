#include "runtime/values/Decimal.h"

#include "runtime/values/WideInteger.h"

#include <array>
#include <cstring>
#include <limits>

namespace rt {

namespace {

using i128 = __int128;
using detail::u128;
using detail::WideInteger;

constexpr std::array<u128, 39> makePowers()
{
    std::array<u128, 39> p {};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<u128, 39> pow10 = makePowers();
constexpr std::uint64_t pow10_19 = 10'000'000'000'000'000'000ull;

u128 magnitude(i128 v)
{
    return v < 0 ? u128(0) - u128(v) : u128(v);
}

// Digits of a decimal magnitude, most significant first, with the count of those after the
// point. The slow paths go through it so that every cut and rounding happens in one place.
struct Digits {
    static constexpr int capacity = 128;
    std::uint8_t d[capacity];
    int n = 0;
    int scale = 0;

    void push(int digit) { d[n++] = std::uint8_t(digit); }

    template <int N> static Digits of(WideInteger<N> w, int scale)
    {
        // Chunks of 19 digits from the low end, then spelled out high end first.
        std::uint64_t chunks[(N * 64) / 60 + 2];
        int count = 0;
        do
            chunks[count++] = w.divSmall(pow10_19);
        while (!w.isZero());
        Digits out;
        out.scale = scale;
        for (int c = count - 1; c >= 0; --c) {
            char buf[19];
            std::uint64_t v = chunks[c];
            for (int i = 18; i >= 0; --i, v /= 10)
                buf[i] = char(v % 10);
            for (int i = 0; i < 19; ++i)
                if (out.n > 0 || buf[i] != 0)
                    out.push(buf[i]);
        }
        return out;
    }
};

// The one place where digits become a Decimal: integer digits beyond 31 are dropped, places
// cut to 31 and to 38 significant digits, rounding half away from zero once at the cut.
Decimal normalize(const Digits& in, bool negative)
{
    // A negative scale stands for trailing zeros.
    const int scale = std::max(in.scale, 0);
    const int n = in.n + std::max(-in.scale, 0);
    auto digitAt = [&](int i) { return i < in.n ? int(in.d[i]) : 0; };
    int first = 0;
    const int integerDigits = n - scale;
    if (integerDigits > Decimal::maxIntegerDigits)
        first = integerDigits - Decimal::maxIntegerDigits;
    while (first < n - scale && digitAt(first) == 0)
        ++first;
    const int significant = n - first;
    int places = std::min(scale, Decimal::maxPlaces);
    if (significant - (scale - places) > Decimal::maxDigits)
        places = Decimal::maxDigits - (significant - scale);
    const int end = n - (scale - places); // first digit dropped
    u128 m = 0;
    for (int i = first; i < end; ++i)
        m = m * 10 + u128(digitAt(i));
    if (end >= 0 && end < n && digitAt(end) >= 5)
        ++m;
    if (m == pow10[Decimal::maxDigits]) {
        m /= 10;
        --places;
    }
    if (Decimal::maxIntegerDigits + places <= Decimal::maxDigits
        && m >= pow10[Decimal::maxIntegerDigits + places])
        m -= pow10[Decimal::maxIntegerDigits + places];
    while (places > 0 && m % 10 == 0 && m != 0) {
        m /= 10;
        --places;
    }
    if (m == 0)
        places = 0;
    return Decimal::fromParts(negative ? -i128(m) : i128(m), places);
}

template <int N> Decimal normalize(const WideInteger<N>& w, int scale, bool negative)
{
    return normalize(Digits::of(w, scale), negative);
}

// Fits the common results without the slow path: within 38 digits and 31 integer digits.
bool inRange(u128 m, int places)
{
    const int limit = std::min(Decimal::maxDigits, Decimal::maxIntegerDigits + places);
    return m < pow10[limit];
}

// |v| scaled up by 10^k into a wide integer.
template <int N> WideInteger<N> scaledUp(u128 v, int k)
{
    WideInteger<N> w = WideInteger<N>::from(v);
    for (; k >= 19; k -= 19)
        w.mulSmall(pow10_19);
    if (k > 0)
        w.mulSmall(std::uint64_t(pow10[k]));
    return w;
}

// Magnitude of a / 10^k rounded half away from zero (k may exceed the digits of a).
u128 roundedDown(u128 a, int k)
{
    if (k <= 0)
        return a;
    if (k > Decimal::maxDigits)
        return 0;
    const u128 q = a / pow10[k - 1];
    return q / 10 + (q % 10 >= 5 ? 1 : 0);
}

Decimal addSigned(const Decimal& a, const Decimal& b, bool subtract)
{
    const i128 bm = subtract ? -b.mantissa() : b.mantissa();
    const int places = std::max(a.places(), b.places());
    const u128 am = magnitude(a.mantissa()), bmag = magnitude(bm);
    const int ka = places - a.places(), kb = places - b.places();
    if (am < pow10[Decimal::maxDigits - ka] && bmag < pow10[Decimal::maxDigits - kb]) {
        const i128 x = a.mantissa() * i128(pow10[ka]), y = bm * i128(pow10[kb]);
        i128 r;
        if (!__builtin_add_overflow(x, y, &r) && inRange(magnitude(r), places))
            return Decimal::fromParts(r, places);
    }
    // Both within 10^69 at the common scale: signed addition on magnitudes.
    WideInteger<4> x = scaledUp<4>(am, ka), y = scaledUp<4>(bmag, kb);
    const bool xn = a.mantissa() < 0, yn = bm < 0;
    if (xn == yn) {
        x.add(y);
        return normalize(x, places, xn);
    }
    if (compare(x, y) >= 0) {
        x.sub(y);
        return normalize(x, places, xn);
    }
    y.sub(x);
    return normalize(y, places, yn);
}

std::int64_t saturate(i128 v)
{
    constexpr i128 lo = std::numeric_limits<std::int64_t>::min(),
                   hi = std::numeric_limits<std::int64_t>::max();
    return std::int64_t(v < lo ? lo : v > hi ? hi : v);
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

Decimal Decimal::fromParts(__int128 mantissa, int places)
{
    const u128 m = magnitude(mantissa);
    // Far outside these, every digit is dropped anyway.
    places = std::clamp(places, -2 * maxDigits, 2 * maxDigits);
    if (places >= 0 && places <= maxPlaces && inRange(m, places)) {
        Decimal d;
        d.mantissa_ = mantissa;
        d.places_ = std::int8_t(mantissa == 0 ? 0 : places);
        return d;
    }
    return normalize(WideInteger<2>::from(m), places, mantissa < 0);
}

Decimal Decimal::fromInt(std::int64_t value)
{
    return fromParts(value, 0);
}

Decimal Decimal::fromScaled(std::int64_t mantissa, int places)
{
    return fromParts(mantissa, places);
}

Decimal Decimal::fromText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    const bool negative = i < n && text[i] == u'-';
    if (negative)
        ++i;
    const qsizetype intStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    const qsizetype intEnd = i;
    qsizetype fracStart = i, fracEnd = i;
    if (i < n && text[i] == u'.') {
        fracStart = fracEnd = ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        fracEnd = i;
    }
    if (intEnd == intStart && fracEnd == fracStart)
        return {};
    long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        const bool expNegative = j < n && text[j] == u'-';
        if (j < n && (text[j] == u'-' || text[j] == u'+'))
            ++j;
        if (j < n && isDigit(text[j]))
            for (; j < n && isDigit(text[j]); ++j)
                exponent = std::min(exponent * 10 + (text[j].unicode() - u'0'), 100000L);
        if (expNegative)
            exponent = -exponent;
    }
    const qsizetype intCount = intEnd - intStart, fracCount = fracEnd - fracStart;
    if (exponent == 0 && intCount + fracCount <= 18 && fracCount <= maxPlaces) {
        std::int64_t m = 0;
        for (qsizetype k = intStart; k < intEnd; ++k)
            m = m * 10 + (text[k].unicode() - u'0');
        for (qsizetype k = fracStart; k < fracEnd; ++k)
            m = m * 10 + (text[k].unicode() - u'0');
        return fromParts(negative ? -m : m, int(fracCount));
    }
    // Every digit has a power of ten; only powers 30 (the highest integer digit kept) down to
    // -32 (the digit that decides the rounding at 31 places) can matter.
    Digits digits;
    digits.scale = maxPlaces + 1;
    digits.n = maxIntegerDigits + maxPlaces + 1;
    std::memset(digits.d, 0, sizeof digits.d);
    auto place = [&](long power, QChar c) {
        const long slot = maxIntegerDigits - 1 - power;
        if (slot >= 0 && slot < digits.n)
            digits.d[slot] = std::uint8_t(c.unicode() - u'0');
    };
    for (qsizetype k = intStart; k < intEnd; ++k)
        place(long(intEnd - 1 - k) + exponent, text[k]);
    for (qsizetype k = fracStart; k < fracEnd; ++k)
        place(-1 - long(k - fracStart) + exponent, text[k]);
    return normalize(digits, negative);
}

QString Decimal::toText() const
{
    char16_t buf[48];
    char16_t* end = buf + sizeof buf / sizeof buf[0];
    char16_t* p = end;
    u128 m = magnitude(mantissa_);
    int places = places_;
    while (places > 0 && m % 10 == 0) {
        m /= 10;
        --places;
    }
    for (int i = 0; i < places; ++i, m /= 10)
        *--p = char16_t(u'0' + int(m % 10));
    if (places > 0)
        *--p = u'.';
    do {
        *--p = char16_t(u'0' + int(m % 10));
        m /= 10;
    } while (m != 0);
    if (mantissa_ < 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), end - p);
}

double Decimal::toDouble() const
{
    static constexpr auto powers = [] {
        std::array<double, maxPlaces + 1> p {};
        double v = 1;
        for (auto& x : p) {
            x = v;
            v *= 10;
        }
        return p;
    }();
    return double(mantissa_) / powers[std::size_t(places_)];
}

std::int64_t Decimal::toScaled(int places) const
{
    places = std::clamp(places, 0, maxPlaces);
    if (places >= places_) {
        const int k = places - places_;
        const u128 m = magnitude(mantissa_);
        if (k > 0 && m > pow10[maxDigits - k])
            return mantissa_ < 0 ? std::numeric_limits<std::int64_t>::min()
                                 : std::numeric_limits<std::int64_t>::max();
        return saturate(mantissa_ * i128(pow10[k]));
    }
    const i128 r = i128(roundedDown(magnitude(mantissa_), places_ - places));
    return saturate(mantissa_ < 0 ? -r : r);
}

Decimal Decimal::rounded(int places) const
{
    places = std::clamp(places, 0, maxPlaces);
    if (places >= places_)
        return *this;
    const i128 r = i128(roundedDown(magnitude(mantissa_), places_ - places));
    return fromParts(mantissa_ < 0 ? -r : r, places);
}

std::int64_t Decimal::truncated() const
{
    return saturate(mantissa_ / i128(pow10[std::size_t(places_)]));
}

Decimal Decimal::fitted(int digits, int places) const
{
    digits = std::clamp(digits, 1, maxIntegerDigits);
    places = std::clamp(places, 0, digits);
    const Decimal r = rounded(places);
    const i128 unit = i128(pow10[std::size_t(r.places_)]);
    const i128 whole = r.mantissa_ / unit % i128(pow10[std::size_t(digits - places)]);
    return fromParts(whole * unit + r.mantissa_ % unit, r.places_);
}

std::uint8_t Decimal::toByte() const
{
    return std::uint8_t(std::uint64_t(mantissa_ / i128(pow10[std::size_t(places_)])));
}

std::int16_t Decimal::toShort() const
{
    return std::int16_t(std::uint64_t(mantissa_ / i128(pow10[std::size_t(places_)])));
}

std::int32_t Decimal::toLong() const
{
    return std::int32_t(std::uint64_t(mantissa_ / i128(pow10[std::size_t(places_)])));
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    return addSigned(a, b, false);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return addSigned(a, b, true);
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    d.mantissa_ = -d.mantissa_;
    return d;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const int places = a.places() + b.places();
    const u128 am = magnitude(a.mantissa()), bm = magnitude(b.mantissa());
    const bool negative = (a.mantissa() < 0) != (b.mantissa() < 0);
    constexpr u128 small = u128(1) << 63;
    if (am < small && bm < small && places <= Decimal::maxPlaces) {
        const u128 p = am * bm;
        if (inRange(p, places))
            return Decimal::fromParts(negative ? -i128(p) : i128(p), places);
    }
    return normalize(detail::multiply<4>(am, bm), places, negative);
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    if (b.isZero() || a.isZero())
        return {};
    // a/b at 32 places, truncated: the digit after the 31st decides the rounding.
    const int k = Decimal::maxPlaces + 1 + b.places() - a.places();
    const WideInteger<6> numerator = scaledUp<6>(magnitude(a.mantissa()), k);
    const u128 divisor = magnitude(b.mantissa());
    WideInteger<6> q = numerator;
    if (divisor >> 64 == 0)
        q.divSmall(std::uint64_t(divisor));
    else
        q = numerator.dividedBy(divisor);
    return normalize(q, Decimal::maxPlaces + 1, (a.mantissa() < 0) != (b.mantissa() < 0));
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    if (a.sign() != b.sign())
        return a.sign() <=> b.sign();
    if (a.places() == b.places())
        return a.mantissa() <=> b.mantissa();
    const int places = std::max(a.places(), b.places());
    const WideInteger<4> x = scaledUp<4>(magnitude(a.mantissa()), places - a.places());
    const WideInteger<4> y = scaledUp<4>(magnitude(b.mantissa()), places - b.places());
    const int c = a.sign() < 0 ? compare(y, x) : compare(x, y);
    return c <=> 0;
}

} // namespace rt
