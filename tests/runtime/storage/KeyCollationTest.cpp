// The order of key values, as the indexes and the in-memory comparisons both use it.
#include "runtime/storage/KeyCollation.h"
#include "runtime/values/FixedString.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

int sign(int v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

TEST(KeyCollation, FoldsCaseIgnoresTrailingSpacesAndOrdersByCodePoint)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int order;
    };
    const Case cases[] = {
        { u"smith", u"SMITH", 0 }, { u"Smith  ", u"smith", 0 }, { u"", u"   ", 0 }, { u"Smi", u"Smith", -1 },
        { u"a", u"a b", -1 }, { u"a", u"a\t", 1 }, // a shorter text reads as filled with spaces
        { u"ZOË", u"zoë", 0 }, { u"STRASSE", u"strasse", 0 }, { u"Ärger", u"arger", 1 }, { u"9", u"10", 1 },
        { u"\U0001F600", u"\uFFFF", 1 }, // code points, not UTF-16 units
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
        EXPECT_EQ(sign(rt::keyCompare(a, b)), c.order) << a.toStdString() << " vs " << b.toStdString();
        EXPECT_EQ(sign(rt::keyCompare(b, a)), -c.order);
        // Keys order as the values layer compares without case.
        EXPECT_EQ(sign(rt::compareNoCase(a, b)), c.order) << a.toStdString() << " vs " << b.toStdString();
        const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
        EXPECT_EQ(
            sign(rt::keyCompareUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()))), c.order)
            << a.toStdString() << " vs " << b.toStdString();
    }
}

TEST(KeyCollation, CharactersCodeZeroSortBelowEveryText)
{
    const QString lowest(10, QChar(0));
    for (const QString& other : { QString(), QStringLiteral(" "), QStringLiteral("!"), QStringLiteral("a") })
        EXPECT_LT(rt::keyCompare(lowest, other), 0) << other.toStdString();
}

} // namespace
