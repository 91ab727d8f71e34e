// Feeds a picture and a text to the picture machinery and checks what must always hold: no
// crash, every formatted value exactly the picture's width, what a picture shows reads back
// as the value it showed, and exact decimal identities.
// Input: the picture, a newline, then the text (both UTF-8).

#include "runtime/values/Decimal.h"
#include "runtime/values/FixedString.h"
#include "runtime/values/Picture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void checkDecimal(const rt::Decimal& a, const rt::Decimal& b)
{
    const rt::Decimal one = rt::Decimal::fromInt(1);
    check(rt::Decimal::fromText(a.toText()) == a, "number-to-text reads back");
    check((a - a).isZero(), "a - a is 0");
    check(a * one == a && a / one == a, "1 is neutral");
    check(a + b == b + a && a * b == b * a, "commutative");
    check((a <=> b) == 0 ? (b <=> a) == 0 : ((a <=> b) < 0) == ((b <=> a) > 0), "ordering");
    check(-(-a) == a, "negation");
    (void)(a / b);
    if (a.truncated() > -1'000'000'000'000'000 && a.truncated() < 1'000'000'000'000'000)
        check(a.rounded(2).toScaled(2) == a.toScaled(2), "rounding agrees");
}

void checkPicture(const rt::Picture& p, QStringView text)
{
    const qsizetype width = p.width();
    const rt::Decimal number = rt::Decimal::fromText(text);
    check(rt::characterCount(p.format(text)) == width, "text formats to the width");
    check(rt::characterCount(p.format(number)) == width, "number formats to the width");

    for (const rt::ValueKind into : { rt::ValueKind::Number, rt::ValueKind::Text }) {
        const auto value = p.read(text, into);
        if (!value)
            continue;
        const QString shown = p.format(*value);
        check(rt::characterCount(shown) == width, "read value formats to the width");
        if (p.kind() == rt::PictureKind::String || shown.contains(u'#'))
            continue;
        // What the picture shows of a value reads back as a value that shows the same.
        const auto again = p.read(shown, into);
        check(again.has_value(), "shown text reads back");
        check(p.format(*again) == shown, "shown text reads back the same");
    }
    if (p.accepts(text))
        check(p.readEntry(text, p.valueKind()).has_value(), "accepted text reads");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* newline = std::memchr(bytes, '\n', size);
    const std::size_t split = newline ? std::size_t(static_cast<const char*>(newline) - bytes) : size;
    const QString pictureText = QString::fromUtf8(bytes, qsizetype(split));
    const QString text
        = split < size ? QString::fromUtf8(bytes + split + 1, qsizetype(size - split - 1)) : QString();

    checkDecimal(rt::Decimal::fromText(text), rt::Decimal::fromText(pictureText));
    check(rt::compareStrings(text, pictureText) == -rt::compareStrings(pictureText, text), "string order");
    check(rt::compareNoCase(text, pictureText) == -rt::compareNoCase(pictureText, text), "key order");

    QString error;
    if (const auto p = rt::Picture::parse(pictureText, &error))
        checkPicture(*p, text);
    else
        check(!error.isEmpty(), "a refused picture says why");
    return 0;
}
