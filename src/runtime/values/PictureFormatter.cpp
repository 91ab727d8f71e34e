#include "runtime/values/PictureFormatter.h"

#include "runtime/values/Dates.h"
#include "runtime/values/FixedString.h"

#include <algorithm>

namespace rt {

namespace {

using u128 = unsigned __int128;

u128 magnitude(const Decimal& d)
{
    const __int128 m = d.mantissa();
    return m < 0 ? u128(0) - u128(m) : u128(m);
}

// Decimal digits of m, least significant first; returns the count (at least one).
int spell(u128 m, std::uint8_t* d)
{
    int n = 0;
    while (m >> 64 != 0) {
        d[n++] = std::uint8_t(m % 10);
        m /= 10;
    }
    // The usual case: 64-bit division by a constant is a multiplication.
    std::uint64_t v = std::uint64_t(m);
    do {
        d[n++] = std::uint8_t(v % 10);
        v /= 10;
    } while (v != 0);
    return n;
}

QString toQString(const char16_t* buf, int length)
{
    return QString(reinterpret_cast<const QChar*>(buf), length);
}

void putTwoDigits(char16_t* out, int value, bool blankLeadingZero)
{
    out[0] = value < 10 && blankLeadingZero ? u' ' : char16_t(u'0' + value / 10);
    out[1] = char16_t(u'0' + value % 10);
}

} // namespace

PictureFormatter::Rendered PictureFormatter::overflow(const Picture& p, char16_t* out)
{
    std::fill(out, out + p.width_, u'#');
    return { p.width_, false };
}

PictureFormatter::Rendered PictureFormatter::blank(const Picture& p, char16_t* out)
{
    std::fill(out, out + p.width_, u' ');
    return { p.width_, true };
}

PictureFormatter::Rendered PictureFormatter::numeric(const Picture& p, const Decimal& value, char16_t* out)
{
    const Decimal r = value.rounded(p.places_);
    if (r.isZero() && p.blankZero_)
        return blank(p, out);
    std::uint8_t d[48];
    const int rp = r.places();
    int n = spell(magnitude(r), d);
    while (n < rp + 1)
        d[n++] = 0;

    // Right to left: places, point, grouped integer digits, then signs and fill.
    int pos = p.width_;
    const bool grouped = p.fill_ == ' ' || p.fill_ == '*';
    const int integerDigits = n - rp;
    const int needed
        = (p.places_ > 0 ? p.places_ + 1 : 0) + integerDigits + (grouped ? (integerDigits - 1) / 3 : 0);
    if (needed > pos)
        return overflow(p, out);
    for (int k = rp; k < p.places_; ++k)
        out[--pos] = u'0';
    for (int k = 0; k < rp; ++k)
        out[--pos] = char16_t(u'0' + d[k]);
    if (p.places_ > 0)
        out[--pos] = u'.';
    for (int k = 0; k < integerDigits; ++k) {
        if (grouped && k > 0 && k % 3 == 0)
            out[--pos] = u',';
        out[--pos] = char16_t(u'0' + d[rp + k]);
    }

    const bool negative = r.sign() < 0;
    const int signs = (negative ? 1 : 0) + (p.currency_ ? 1 : 0);
    if (signs > pos)
        return overflow(p, out);
    if (p.fill_ == ' ' || p.fill_ == '_') {
        // Blank fill: the signs stand next to the digits.
        if (negative)
            out[--pos] = u'-';
        if (p.currency_)
            out[--pos] = u'$';
        std::fill(out, out + pos, u' ');
    } else {
        // Zero and asterisk fill: the signs stand at the left edge, the fill between.
        int lead = 0;
        if (p.currency_)
            out[lead++] = u'$';
        if (negative)
            out[lead++] = u'-';
        std::fill(out + lead, out + pos, char16_t(p.fill_));
    }
    return { p.width_, true };
}

PictureFormatter::Rendered PictureFormatter::date(const Picture& p, const Decimal& value, char16_t* out)
{
    const std::int64_t day = value.truncated();
    if (day == noDate)
        return blank(p, out);
    const Ymd ymd = day > 0 && day <= INT32_MAX ? ymdFromDate(DayNumber(day)) : Ymd {};
    if (ymd.year == 0)
        return overflow(p, out);
    putTwoDigits(out, ymd.month, true);
    out[2] = u'/';
    putTwoDigits(out + 3, ymd.day, false);
    out[5] = u'/';
    putTwoDigits(out + 6, ymd.year % 100, false);
    return { p.width_, true };
}

PictureFormatter::Rendered PictureFormatter::time(const Picture& p, const Decimal& value, char16_t* out)
{
    const std::int64_t t = value.truncated();
    if (t == noTime)
        return blank(p, out);
    if (t < 1 || t > hundredthsPerDay + 1)
        return overflow(p, out);
    const Hms hms = hmsFromTime(TimeValue(t));
    const int hours = hms.hours % 24;
    putTwoDigits(out, hours % 12 == 0 ? 12 : hours % 12, true);
    out[2] = u':';
    putTwoDigits(out + 3, hms.minutes, false);
    out[5] = hours < 12 ? u'A' : u'P';
    out[6] = u'M';
    return { p.width_, true };
}

PictureFormatter::Rendered PictureFormatter::pattern(
    const Picture& p, const std::uint8_t* digits, char16_t* out)
{
    const bool zero = std::all_of(digits, digits + p.digitPositions_, [](std::uint8_t x) { return x == 0; });
    if (zero && p.blankZero_)
        return blank(p, out);
    int next = 0;
    bool significant = false;
    const char16_t* pattern = reinterpret_cast<const char16_t*>(p.pattern_.utf16());
    const int length = int(p.pattern_.size());
    for (int i = 0; i < length; ++i) {
        const char16_t c = pattern[i];
        if (c != u'#' && c != u'<') {
            out[i] = c;
            continue;
        }
        const std::uint8_t d = digits[next++];
        significant = significant || d != 0;
        out[i] = c == u'<' && !significant ? u' ' : char16_t(u'0' + d);
    }
    return { length, true };
}

PictureFormatter::Rendered PictureFormatter::render(const Picture& p, const Decimal& value, char16_t* out)
{
    switch (p.kind_) {
    case PictureKind::Numeric:
        return numeric(p, value, out);
    case PictureKind::Date:
        return date(p, value, out);
    case PictureKind::Time:
        return time(p, value, out);
    case PictureKind::Pattern: {
        // The value's digits, its fraction scaled to the positions after the pattern's point.
        const Decimal r = value.rounded(p.fractionPositions_);
        std::uint8_t d[Decimal::maxPlaces + Decimal::maxDigits + 1];
        const int rp = r.places();
        int n = 0;
        for (int k = rp; k < p.fractionPositions_; ++k)
            d[n++] = 0;
        n += spell(magnitude(r), d + n);
        while (n > 0 && d[n - 1] == 0)
            --n;
        if (n > p.digitPositions_)
            return overflow(p, out);
        std::uint8_t digits[Picture::maxPatternLength] = {};
        for (int k = 0; k < n; ++k)
            digits[p.digitPositions_ - 1 - k] = d[k];
        return pattern(p, digits, out);
    }
    case PictureKind::String:
        break;
    }
    return blank(p, out);
}

bool PictureFormatter::laidOut(const Picture& p, QStringView text)
{
    const QStringView pattern = p.pattern_;
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool position = pattern[i] == u'#' || pattern[i] == u'<';
        if (position ? !((c >= u'0' && c <= u'9') || c == u' ') : c != pattern[i].unicode())
            return false;
    }
    return true;
}

PictureFormatter::Rendered PictureFormatter::renderText(const Picture& p, QStringView text, char16_t* out)
{
    if (p.kind_ != PictureKind::Pattern)
        return render(p, Decimal::fromText(text), out);
    // The text's digits from the right; a significant digit beyond the positions does not fit.
    const bool positionsOnly = laidOut(p, text);
    std::uint8_t digits[Picture::maxPatternLength] = {};
    int placed = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9' || (positionsOnly && p.pattern_[i] != u'#' && p.pattern_[i] != u'<'))
            continue;
        if (placed < p.digitPositions_)
            digits[p.digitPositions_ - 1 - placed++] = std::uint8_t(c - u'0');
        else if (c != u'0')
            return overflow(p, out);
    }
    return pattern(p, digits, out);
}

QString Picture::format(const Decimal& number) const
{
    if (kind_ == PictureKind::String)
        return fitToWidth(number.toText(), width_);
    char16_t buf[PictureFormatter::bufferSize];
    return toQString(buf, PictureFormatter::render(*this, number, buf).length);
}

QString Picture::format(std::int64_t integer) const
{
    return format(Decimal::fromInt(integer));
}

QString Picture::format(QStringView text) const
{
    if (kind_ == PictureKind::String)
        return fitToWidth(text, width_);
    char16_t buf[PictureFormatter::bufferSize];
    return toQString(buf, PictureFormatter::renderText(*this, text, buf).length);
}

QString Picture::format(const Value& value) const
{
    if (const Decimal* d = std::get_if<Decimal>(&value))
        return format(*d);
    return format(QStringView(std::get<QString>(value)));
}

} // namespace rt
