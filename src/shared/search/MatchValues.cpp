/*
 * Tests one record value against a search value under a match type, with one function each for
 * strings, numbers and memos. Dates go through the number test as day numbers. The text tests
 * upper-case the record's value but not the search value, which must therefore arrive in upper
 * case. A match type that a function has no case for accepts the record, so such a field filters
 * nothing out. BeginsWithScale derives the divisor that the number test needs for "Begins with
 * this".
 */
#include "shared/search/MatchValues.h"

#include "runtime/values/Dates.h"
#include "runtime/values/FixedString.h"
#include "shared/search/MatchType.h"

#include <algorithm>
#include <cmath>

namespace shared {

namespace {

QString withoutLeadingSpaces(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

char16_t asciiUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

// As QString::toUpper, which a scan calls once per record: plain ASCII text (nearly every
// value) skips the Unicode tables.
QString upperCased(const QString& text)
{
    // Left uninitialized because the loop writes every character before this string is returned;
    // the early return drops it half filled.
    QString out(text.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = from[i];
        if (c >= 0x80)
            return text.toUpper();
        to[i] = asciiUpper(c);
    }
    return out;
}

// As text.toUpper().contains(needle), for "Contains this", which a scan tests on every
// record: plain ASCII text is upper-cased as it is compared, without a copy.
bool upperContains(const QString& text, QStringView needle)
{
    const char16_t* t = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    // The whole text is checked first because upper-casing beyond ASCII can change the length ("ß"
    // becomes "SS"), which would upset a comparison by position.
    for (qsizetype i = 0; i < size; ++i)
        if (t[i] >= 0x80)
            return text.toUpper().contains(needle);
    const qsizetype n = needle.size();
    // A needle longer than the text gets no pass and is not found; an empty one is found at once,
    // even in an empty text.
    for (qsizetype at = 0; at + n <= size; ++at) {
        qsizetype k = 0;
        while (k < n && asciiUpper(t[at + k]) == needle[k].unicode())
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

QString clipped(const QString& text)
{
    return rt::clip(text).toString();
}

bool equalText(const QString& a, const QString& b)
{
    return rt::compareStrings(a, b) == 0;
}

// Two reals are equal when they differ by less than 2^-50 of their size: a value that
// went through a decimal or a picture still equals what the user typed.
bool tolerantlyEqual(double a, double b)
{
    // Needed for two zeros, where the tolerance below is 0 and no difference is less than that.
    if (a == b)
        return true;
    const double size = std::max(std::fabs(a), std::fabs(b));
    // 0.1 + 0.2 and 0.3 differ by about 5.6e-17, within the tolerance of about 2.7e-16. Against
    // zero the difference is as large as the size itself, so only zero equals zero.
    return std::fabs(a - b) < std::ldexp(size, -50);
}

// The text form of a real for "Ends with this": whole numbers as their plain digits.
QString numberText(double v)
{
    // The bound keeps the cast within the range of long long. Other values get 15 significant
    // digits, which hide binary noise: 0.1 + 0.2 gives "0.3".
    if (std::nearbyint(v) == v && std::fabs(v) < 1e15)
        return QString::number(static_cast<long long>(v));
    return QString::number(v, 'g', 15);
}

bool endsWithNumber(double v, double s)
{
    const QString searched = numberText(s);
    const QString recorded = numberText(v);
    // Searching for 45 takes the last two characters: 12345 gives "45" and matches, as does -45. A
    // shorter number is taken whole, so 5 does not match.
    const QString tail = recorded.right(searched.size());
    bool ok = false;
    const double tailValue = tail.toDouble(&ok);
    return ok && tolerantlyEqual(tailValue, s);
}

// The date parts compared by 13 to 17; a blank date has none and so never matches.
bool sameDateParts(int matchType, double v, double s)
{
    // Truncation drops any fraction of a day before the conversion.
    const rt::Ymd a = rt::ymdFromDate(static_cast<rt::DayNumber>(std::trunc(v)));
    const rt::Ymd b = rt::ymdFromDate(static_cast<rt::DayNumber>(std::trunc(s)));
    if (a.year == 0 || b.year == 0)
        return false;
    switch (matchType) {
    case MatchMonthOfYear:
        return a.month == b.month;
    case MatchDayOfMonth:
        return a.day == b.day;
    case MatchYear:
        return a.year == b.year;
    case MatchMonthAndDay:
        return a.month == b.month && a.day == b.day;
    default: // MatchYearAndMonth
        return a.year == b.year && a.month == b.month;
    }
}

} // namespace

bool MatchStringValue(
    int matchType, const QString& recordValue, const QString& searchValue, const QString& upperLimit)
{
    // One search serves both types: the comparison on the right keeps the result for "Contains"
    // and inverts it for "Does not contain".
    if (matchType == MatchContains || matchType == MatchNotContains)
        return upperContains(recordValue, rt::clip(searchValue)) == (matchType == MatchContains);
    const QString upper = upperCased(recordValue);
    const QString search = clipped(searchValue);
    const auto n = search.size();
    switch (matchType) {
    case MatchEquals:
        return equalText(withoutLeadingSpaces(upper), searchValue);
    case MatchNotEqual:
        // The exact negation of "Equals this", so that no value matches both.
        return !equalText(withoutLeadingSpaces(upper), searchValue);
    case MatchMoreThan:
        return rt::compareStrings(upper, searchValue) > 0;
    case MatchLessThan:
        return rt::compareStrings(upper, searchValue) < 0;
    case MatchMoreOrEqual:
        return rt::compareStrings(upper, searchValue) >= 0;
    case MatchLessOrEqual:
        return rt::compareStrings(upper, searchValue) <= 0;
    case MatchInsideRange:
    case MatchOutsideRange: {
        const QString trimmed = withoutLeadingSpaces(upper);
        const QString limit = clipped(upperLimit.toUpper());
        // Each bound is compared only over its own length, so the range takes in all that begins
        // with the upper limit: from "B" to "D", " Davis" is cut to "D" and is inside. An empty
        // limit sets no upper bound.
        const bool fromLower = rt::compareStrings(trimmed.left(n), searchValue) >= 0;
        const bool toUpper = rt::compareStrings(trimmed.left(limit.size()), limit) <= 0;
        return matchType == MatchInsideRange ? fromLower && toUpper : !(fromLower && toUpper);
    }
    case MatchBeginsWith:
        // An empty search text matches every record here, since zero characters are compared.
        return equalText(withoutLeadingSpaces(upper).left(n), search);
    case MatchEndsWith:
        return equalText(clipped(upper).right(n), search);
    default:
        return true;
    }
}

// The meaning of u depends on the match type: the upper end for the two range types, the divisor
// for "Begins with this", and unused otherwise. With u below s no value is inside the range and
// every ordinary number is outside.
bool MatchNumberValue(int matchType, double v, double s, double u)
{
    switch (matchType) {
    case MatchEquals:
        return tolerantlyEqual(v, s);
    case MatchNotEqual:
        return !tolerantlyEqual(v, s);
    case MatchMoreThan:
        return v > s;
    case MatchLessThan:
        return v < s;
    case MatchMoreOrEqual:
        return v >= s;
    case MatchLessOrEqual:
        return v <= s;
    case MatchInsideRange:
        return s <= v && v <= u;
    case MatchOutsideRange:
        return v < s || v > u;
    case MatchBeginsWith:
        // The divisor strips the digits after the searched ones and must not be 0. For 1200 with u
        // = 100, 1234 gives 12 on both sides and matches; 12345 gives 123 and does not.
        return std::trunc(v / u) == std::trunc(s / u);
    case MatchEndsWith:
        return endsWithNumber(v, s);
    case MatchMonthOfYear:
    case MatchDayOfMonth:
    case MatchYear:
    case MatchMonthAndDay:
    case MatchYearAndMonth:
        return sameDateParts(matchType, v, s);
    default:
        return true;
    }
}

// Unlike the string test, leading spaces count here for "Equals" and "Begins with". The range and
// ordering types have no case and accept every memo.
bool MatchTextValue(int matchType, const QString& recordMemo, const QString& searchMemo)
{
    const QString upper = recordMemo.toUpper();
    const QString search = clipped(searchMemo);
    const auto n = search.size();
    switch (matchType) {
    case MatchEquals:
        return equalText(upper, searchMemo);
    case MatchNotEqual:
        return !equalText(upper, searchMemo);
    case MatchBeginsWith:
        return equalText(upper.left(n), search);
    case MatchEndsWith:
        return equalText(clipped(upper).right(n), search);
    case MatchContains:
        return upper.contains(search);
    case MatchNotContains:
        return !upper.contains(search);
    default:
        return true;
    }
}

double BeginsWithScale(double value)
{
    double scale = 1;
    // Zero and infinity stay the same when divided by 10, so the loop below would never end for
    // them.
    if (value == 0 || !std::isfinite(value))
        return scale;
    double v = value;
    // Counts trailing zeros as a power of ten: 1200 goes to 120 and then 12, and 1.2 is not whole,
    // so the scale is 100. For 12 or 12.5 it stays 1.
    while (std::trunc(v / 10) == v / 10) {
        v /= 10;
        scale *= 10;
    }
    return scale;
}

} // namespace shared
