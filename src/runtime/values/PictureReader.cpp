#include "runtime/values/PictureReader.h"

#include "runtime/values/FixedString.h"
#include "runtime/values/PictureFormatter.h"

namespace rt {

namespace {

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

QStringView trimmed(QStringView s)
{
    qsizetype b = 0;
    while (b < s.size() && s[b] == u' ')
        ++b;
    return clip(s.mid(b));
}

void skipSpaces(QStringView s, qsizetype& i)
{
    while (i < s.size() && s[i] == u' ')
        ++i;
}

// A run of at most maxDigits digits; its length in *count.
bool readSmall(QStringView s, qsizetype& i, int maxDigits, int& value, int* count = nullptr)
{
    const qsizetype start = i;
    value = 0;
    while (i < s.size() && isDigit(s[i]) && i - start < maxDigits)
        value = value * 10 + (s[i++].unicode() - u'0');
    if (count)
        *count = int(i - start);
    return i > start && !(i < s.size() && isDigit(s[i]));
}

} // namespace

std::optional<PictureReader::Number> PictureReader::number(QStringView s)
{
    Number out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Leading spaces, fill and signs, in any order.
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (c == u'-' && !out.minus)
            out.minus = true;
        else if (c != u' ' && c != u'$' && c != u'*')
            break;
    }
    // Digits with grouping commas, then an optional point and places.
    std::uint64_t mantissa = 0;
    int digits = 0; // significant digits kept in mantissa
    bool any = false, point = false, wide = false;
    const qsizetype start = i;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (isDigit(c)) {
            any = true;
            if (point)
                ++out.fractionDigits;
            if (digits > 0 || c != u'0' || point) {
                mantissa = mantissa * 10 + (c.unicode() - u'0');
                wide = wide || ++digits > 18;
            }
        } else if (c == u',' && !point && any) {
            continue;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    const qsizetype end = i;
    skipSpaces(s, i);
    if (i < n)
        return std::nullopt;
    if (!any)
        return out; // blank, or only signs and fill: 0
    if (!wide && out.fractionDigits <= Decimal::maxPlaces) {
        const auto m = std::int64_t(mantissa);
        out.value = Decimal::fromScaled(out.minus ? -m : m, out.fractionDigits);
        return out;
    }
    // Long numbers go through the text-to-number rule without their commas.
    QString plain;
    plain.reserve(end - start + 1);
    if (out.minus)
        plain.append(u'-');
    for (qsizetype k = start; k < end; ++k)
        if (s[k] != u',')
            plain.append(s[k]);
    out.value = Decimal::fromText(plain);
    return out;
}

std::optional<DayNumber> PictureReader::date(QStringView text)
{
    const QStringView s = trimmed(text);
    if (s.isEmpty())
        return noDate;
    auto separator = [&](qsizetype& i) {
        skipSpaces(s, i);
        if (i >= s.size() || (s[i] != u'/' && s[i] != u'-' && s[i] != u'.'))
            return false;
        ++i;
        skipSpaces(s, i);
        return true;
    };
    qsizetype i = 0;
    int month = 0, day = 0, year = 0, yearDigits = 0;
    if (!readSmall(s, i, 2, month) || !separator(i) || !readSmall(s, i, 2, day) || !separator(i)
        || !readSmall(s, i, 4, year, &yearDigits) || i != s.size() || yearDigits == 3)
        return std::nullopt;
    year = yearDigits <= 2 ? expandYear(year) : year;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    const DayNumber d = dateFromYmd(year, month, day);
    if (d == noDate)
        return std::nullopt;
    return d;
}

std::optional<TimeValue> PictureReader::time(QStringView text)
{
    const QStringView s = trimmed(text);
    if (s.isEmpty())
        return noTime;
    qsizetype i = 0;
    int hours = 0, minutes = 0;
    if (!readSmall(s, i, 2, hours))
        return std::nullopt;
    if (i < s.size() && s[i] == u':') {
        ++i;
        int count = 0;
        if (!readSmall(s, i, 2, minutes, &count) || count != 2)
            return std::nullopt;
    }
    skipSpaces(s, i);
    int half = 0; // 0: 24-hour clock, 1: AM, 2: PM
    if (i < s.size()) {
        const QChar c = s[i].toUpper();
        if (c != u'A' && c != u'P')
            return std::nullopt;
        half = c == u'A' ? 1 : 2;
        ++i;
        if (i < s.size() && s[i].toUpper() == u'M')
            ++i;
        if (i != s.size())
            return std::nullopt;
    }
    if (minutes > 59 || (half != 0 && (hours < 1 || hours > 12)) || (half == 0 && hours > 23))
        return std::nullopt;
    if (half != 0)
        hours = hours % 12 + (half == 2 ? 12 : 0);
    return timeFromHms(hours, minutes);
}

std::optional<PictureReader::PatternDigits> PictureReader::patternDigits(const Picture& p, QStringView text)
{
    const QStringView pattern = p.pattern_;
    const bool laidOut = PictureFormatter::laidOut(p, text);
    PatternDigits out;
    // Digits into a number as they come; past 38 significant ones the value fits no pattern.
    __int128 m = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (laidOut && pattern[i] != u'#' && pattern[i] != u'<')
            continue;
        if (isDigit(c)) {
            out.any = true;
            if (out.significant > 0 || c != u'0') {
                if (++out.significant <= Decimal::maxDigits)
                    m = m * 10 + (c.unicode() - u'0');
            }
        } else if (c != u' ' && !pattern.contains(c)) {
            return std::nullopt;
        }
    }
    if (out.significant > Decimal::maxDigits)
        return std::nullopt;
    out.value = Decimal::fromParts(m, p.fractionPositions_);
    return out;
}

std::optional<Value> Picture::read(QStringView shown, ValueKind into) const
{
    // A blank entry stays blank in a string.
    if (into == ValueKind::Text && kind_ != PictureKind::String && isBlank(shown))
        return Value(QString());
    auto number
        = [&](const Decimal& d) -> Value { return into == ValueKind::Number ? Value(d) : Value(d.toText()); };
    switch (kind_) {
    case PictureKind::String:
        if (into == ValueKind::Number)
            return Value(Decimal::fromText(shown));
        return Value(clip(fitToWidth(shown, width_)).toString());
    case PictureKind::Numeric:
        if (const auto n = PictureReader::number(shown))
            return number(n->value.rounded(places_));
        return std::nullopt;
    case PictureKind::Date:
        if (const auto d = PictureReader::date(shown))
            return number(Decimal::fromInt(*d));
        return std::nullopt;
    case PictureKind::Time:
        if (const auto t = PictureReader::time(shown))
            return number(Decimal::fromInt(*t));
        return std::nullopt;
    case PictureKind::Pattern: {
        const auto digits = PictureReader::patternDigits(*this, shown);
        if (!digits)
            return std::nullopt;
        if (into == ValueKind::Number)
            return Value(digits->value);
        // A string holds the text as shown, so it must fit the positions.
        if (digits->significant > digitPositions_)
            return std::nullopt;
        return Value(digits->any ? format(digits->value) : QString());
    }
    }
    return std::nullopt;
}

bool Picture::accepts(QStringView typed) const
{
    char16_t buf[PictureFormatter::bufferSize];
    switch (kind_) {
    case PictureKind::String:
        return characterCount(clip(typed)) <= width_;
    case PictureKind::Numeric: {
        const auto n = PictureReader::number(typed);
        // Places beyond the picture's are refused unless they are zeros ("1.500" is 1.50).
        return n && n->value == n->value.rounded(places_) && (!n->minus || signPosition_ || n->value.isZero())
            && PictureFormatter::render(*this, n->value, buf).fits;
    }
    case PictureKind::Date:
        return PictureReader::date(typed).has_value();
    case PictureKind::Time:
        return PictureReader::time(typed).has_value();
    case PictureKind::Pattern: {
        const auto digits = PictureReader::patternDigits(*this, typed);
        return digits && digits->significant <= digitPositions_;
    }
    }
    return false;
}

std::optional<Value> Picture::readEntry(QStringView typed, ValueKind into) const
{
    if (!accepts(typed))
        return std::nullopt;
    return read(typed, into);
}

} // namespace rt
