#include "runtime/expr/Functions.h"

#include "runtime/expr/ValueRules.h"
#include "runtime/values/Dates.h"
#include "runtime/values/FixedString.h"

#include <QList>
#include <algorithm>
#include <array>
#include <climits>

namespace rt::expr {

namespace {

// Positions and lengths count characters (code points), not UTF-16 units.
QList<uint> codePoints(const Value& v)
{
    return toText(v).toUcs4();
}

QString fromCodePoints(const QList<uint>& points, qsizetype from, qsizetype count)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + from, count);
}

// An argument used as a position or a count, kept well inside int range.
qsizetype toCount(const Value& v)
{
    const int64_t n = toNumber(v).truncated();
    return qsizetype(std::clamp<int64_t>(n, INT_MIN / 2, INT_MAX / 2));
}

Value upper(std::span<const Value> a)
{
    return Value(toText(a[0]).toUpper());
}

Value clipText(std::span<const Value> a)
{
    return Value(clip(toText(a[0])).toString());
}

Value length(std::span<const Value> a)
{
    return Value(Decimal::fromInt(codePoints(a[0]).size()));
}

// SUB(text, start, length): start counts from 1, or from the end when negative; the
// part outside the text is dropped.
Value sub(std::span<const Value> a)
{
    const QList<uint> s = codePoints(a[0]);
    const qsizetype n = s.size();
    qsizetype start = toCount(a[1]);
    if (start < 0)
        start = n + start + 1;
    const qsizetype count = toCount(a[2]);
    const qsizetype first = std::max<qsizetype>(start, 1);
    const qsizetype last = std::min<qsizetype>(start + count - 1, n);
    if (first > last)
        return Value(QString());
    return Value(fromCodePoints(s, first - 1, last - first + 1));
}

// INSTRING(part, text[, step[, start]]): the step number at which part is found,
// trying positions start, start + step, ...; 0 when not found.
Value inString(std::span<const Value> a)
{
    const QList<uint> part = codePoints(a[0]);
    const QList<uint> s = codePoints(a[1]);
    const qsizetype step = a.size() > 2 ? toCount(a[2]) : 1;
    const qsizetype start = a.size() > 3 ? toCount(a[3]) : 1;
    if (part.isEmpty() || step <= 0 || start < 1)
        return Value(Decimal::fromInt(0));
    for (qsizetype at = start; at + part.size() - 1 <= s.size(); at += step) {
        if (std::equal(part.begin(), part.end(), s.begin() + (at - 1)))
            return Value(Decimal::fromInt((at - 1) / step + 1));
    }
    return Value(Decimal::fromInt(0));
}

Value todayNumber(std::span<const Value>)
{
    return Value(Decimal::fromInt(today()));
}

constexpr std::array functions {
    Function { u"UPPER", 1, 1, upper },
    Function { u"CLIP", 1, 1, clipText },
    Function { u"LEN", 1, 1, length },
    Function { u"SUB", 3, 3, sub },
    Function { u"INSTRING", 2, 4, inString },
    Function { u"TODAY", 0, 0, todayNumber },
};

} // namespace

const Function* findFunction(QStringView name)
{
    for (const Function& f : functions)
        if (name.compare(QStringView(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace rt::expr
