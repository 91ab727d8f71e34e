#pragma once
// Made-up names for the benchmarks' generated files: a few syllables drawn from a fixed list,
// the first letter capitalised, so that every run builds the same file from the same seed.

#include <QString>
#include <iterator>
#include <random>

namespace bench_support {

// Plain letters only; `accented` mixes in a few letters outside ASCII, so that key collation
// is exercised too.
inline QString syllables(std::mt19937& rng, int n, bool accented = false)
{
    static const char16_t* const plain[]
        = { u"an", u"ber", u"cor", u"da", u"el", u"fin", u"gus", u"ha", u"ir", u"jo", u"ka", u"le", u"mo",
              u"nu", u"or", u"pa", u"qui", u"ro", u"sa", u"ti", u"ul", u"vo", u"wy", u"xe", u"yo", u"ze" };
    static const char16_t* const mixed[]
        = { u"an", u"ber", u"cor", u"da", u"el", u"fin", u"gus", u"ha", u"ir", u"jo", u"ka", u"lé", u"mo",
              u"nu", u"or", u"pa", u"qui", u"ro", u"sa", u"ti", u"ul", u"vö", u"wy", u"xe", u"yo", u"zé" };
    static_assert(std::size(plain) == std::size(mixed));
    const char16_t* const* parts = accented ? mixed : plain;
    QString s;
    for (int i = 0; i < n; ++i)
        s += QString::fromUtf16(parts[rng() % std::size(plain)]);
    s[0] = s[0].toUpper();
    return s;
}

} // namespace bench_support
