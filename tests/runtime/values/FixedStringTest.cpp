#include "runtime/values/FixedString.h"

#include "runtime/values/ValuePrinters.h"

#include <gtest/gtest.h>

namespace {

// U+1D11E MUSICAL SYMBOL G CLEF: one character, two UTF-16 units.
const QString clef = QString::fromUcs4(U"\U0001D11E");

TEST(FixedString, FitPadsOrCutsByCharacters)
{
    struct Case {
        QString text;
        int width;
        QString expected;
    };
    const Case cases[] = {
        { "Smith", 8, "Smith   " },
        { "Smithson", 5, "Smith" },
        { QString::fromUtf8("Zoë Nguyễn"), 12, QString::fromUtf8("Zoë Nguyễn  ") },
        { QString::fromUtf8("Zoë Nguyễn"), 6, QString::fromUtf8("Zoë Ng") },
        { "ab" + clef + "cd", 3, "ab" + clef },
        { "ab" + clef + "cd", 2, "ab" },
        { clef + clef, 3, clef + clef + " " },
        { "x", 0, "" },
        { "x", -4, "" },
    };
    for (const auto& c : cases) {
        const QString fitted = rt::fitToWidth(c.text, c.width);
        EXPECT_EQ(fitted, c.expected) << c.text.toStdString() << " to " << c.width;
        EXPECT_EQ(rt::characterCount(fitted), std::max(c.width, 0));
    }
}

TEST(FixedString, ClipAndBlank)
{
    EXPECT_EQ(rt::clip(u"  Smith   ").toString(), "  Smith");
    EXPECT_TRUE(rt::isBlank(u""));
    EXPECT_TRUE(rt::isBlank(u"    "));
    EXPECT_FALSE(rt::isBlank(u"\t"));
}

TEST(FixedString, ComparisonIgnoresTrailingSpacesAndRespectsCase)
{
    struct Case {
        QString a, b;
        int order;
    };
    const Case cases[] = {
        { "Smith", "Smith   ", 0 },
        { "", "   ", 0 },
        { "smith", "Smith", 1 },
        { "Smit", "Smith", -1 },
        { "ab\t", "ab", -1 }, // the shorter reads as filled with spaces
        { "ab!", "ab", 1 },
        { QString::fromUtf8("Zoë"), "Zoe", 1 },
        // Code-point order: U+1D11E is above U+FFFD though its first unit is lower.
        { clef, QString(QChar(0xFFFD)), 1 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::compareStrings(c.a, c.b), c.order) << c.a.toStdString() << " vs " << c.b.toStdString();
        EXPECT_EQ(rt::compareStrings(c.b, c.a), -c.order);
    }
}

TEST(FixedString, KeyComparisonFoldsCase)
{
    EXPECT_EQ(rt::compareNoCase(u"smith", u"SMITH  "), 0);
    EXPECT_EQ(rt::compareNoCase(QString::fromUtf8("NGUYỄN"), QString::fromUtf8("nguyễn")), 0);
    EXPECT_EQ(rt::compareNoCase(QString::fromUtf8("ΣΊΣΥΦΟΣ"), QString::fromUtf8("σίσυφος")), 0);
    EXPECT_LT(rt::compareNoCase(u"adams", u"Baker"), 0);
    EXPECT_NE(rt::compareNoCase(QString::fromUtf8("Zoë"), u"Zoe"), 0);
}

} // namespace
