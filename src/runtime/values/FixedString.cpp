#include "runtime/values/FixedString.h"

#include <QChar>
#include <algorithm>

namespace rt {

namespace {

// Reads the code point at i and steps past it; a lone surrogate stands for itself.
char32_t nextCodePoint(QStringView s, qsizetype& i)
{
    const char16_t c = s[i++].unicode();
    if (QChar::isHighSurrogate(c) && i < s.size() && QChar::isLowSurrogate(s[i].unicode()))
        return QChar::surrogateToUcs4(c, s[i++].unicode());
    return c;
}

template <typename Fold> int compareWith(QStringView a, QStringView b, Fold fold)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // ASCII needs no decoding; both sides take the same short step.
        if (i < a.size() && j < b.size() && a[i].unicode() < 0x80 && b[j].unicode() < 0x80) {
            const char32_t x = fold(a[i++].unicode()), y = fold(b[j++].unicode());
            if (x != y)
                return x < y ? -1 : 1;
            continue;
        }
        const char32_t x = i < a.size() ? fold(nextCodePoint(a, i)) : U' ';
        const char32_t y = j < b.size() ? fold(nextCodePoint(b, j)) : U' ';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

qsizetype characterCount(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++n)
        nextCodePoint(text, i);
    return n;
}

QString fitToWidth(QStringView text, int width)
{
    width = std::max(width, 0);
    qsizetype units = 0;
    int chars = 0;
    while (chars < width && units < text.size()) {
        nextCodePoint(text, units);
        ++chars;
    }
    QString out(units + (width - chars), Qt::Uninitialized);
    QChar* d = out.data();
    d = std::copy(text.begin(), text.begin() + units, d);
    std::fill(d, out.data() + out.size(), QLatin1Char(' '));
    return out;
}

QStringView clip(QStringView text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.first(n);
}

bool isBlank(QStringView text)
{
    return clip(text).isEmpty();
}

int compareStrings(QStringView a, QStringView b)
{
    return compareWith(a, b, [](char32_t c) { return c; });
}

int compareNoCase(QStringView a, QStringView b)
{
    return compareWith(a, b, [](char32_t c) { return QChar::toCaseFolded(c); });
}

} // namespace rt
