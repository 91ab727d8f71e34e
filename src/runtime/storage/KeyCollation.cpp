#include "runtime/storage/KeyCollation.h"

#include <QChar>

namespace rt {

namespace {

// Reads one code point; malformed bytes read as themselves, so any byte string orders.
char32_t nextUtf8(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char c = *p++;
    if (c < 0x80)
        return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
    if (extra == 0 || end - p < extra)
        return c;
    for (int i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return c;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return cp;
}

char32_t nextUtf16(QStringView s, qsizetype& i)
{
    const QChar c = s[i++];
    if (c.isHighSurrogate() && i < s.size() && s[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, s[i++]);
    return c.unicode();
}

inline char32_t fold(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// What is left of one side after the other ended, against the spaces the shorter side is
// taken to be padded with.
template <class AtEnd, class Next> int restAgainstEnd(AtEnd atEnd, Next next)
{
    while (!atEnd()) {
        const char32_t c = fold(next());
        if (c != U' ')
            return c > U' ' ? 1 : -1;
    }
    return 0;
}

} // namespace

int keyCompareUtf8(const char* a, int na, const char* b, int nb)
{
    auto* pa = reinterpret_cast<const unsigned char*>(a);
    auto* pb = reinterpret_cast<const unsigned char*>(b);
    const auto* ea = pa + na;
    const auto* eb = pb + nb;
    while (pa < ea && pb < eb) {
        const char32_t ca = fold(nextUtf8(pa, ea));
        const char32_t cb = fold(nextUtf8(pb, eb));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (pa < ea)
        return restAgainstEnd([&] { return pa >= ea; }, [&] { return nextUtf8(pa, ea); });
    if (pb < eb)
        return -restAgainstEnd([&] { return pb >= eb; }, [&] { return nextUtf8(pb, eb); });
    return 0;
}

int keyCompare(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = fold(nextUtf16(a, i));
        const char32_t cb = fold(nextUtf16(b, j));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i < a.size())
        return restAgainstEnd([&] { return i >= a.size(); }, [&] { return nextUtf16(a, i); });
    if (j < b.size())
        return -restAgainstEnd([&] { return j >= b.size(); }, [&] { return nextUtf16(b, j); });
    return 0;
}

int registerKeyCollation(sqlite3* db)
{
    return sqlite3_create_collation_v2(
        db, keyCollationName, SQLITE_UTF8, nullptr,
        [](void*, int na, const void* a, int nb, const void* b) {
            return keyCompareUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
        },
        nullptr);
}

} // namespace rt
