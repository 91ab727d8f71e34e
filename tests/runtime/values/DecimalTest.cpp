#include "runtime/values/Decimal.h"

#include "runtime/values/ValuePrinters.h"

#include <gtest/gtest.h>

namespace {

using rt::Decimal;

Decimal dec(const char16_t* text)
{
    return Decimal::fromText(text);
}

struct TextCase {
    const char16_t* text;
    const char16_t* expected; // as the number-to-text rule writes it
};

TEST(DecimalText, TextToNumberReadsWhatItCanAndStops)
{
    const TextCase cases[] = {
        { u" 12", u"12" },
        { u"12A", u"12" },
        { u"", u"0" },
        { u"ABC", u"0" },
        { u"-", u"0" },
        { u"-0", u"0" },
        { u"-12.50", u"-12.5" },
        { u".25", u"0.25" },
        { u"5.", u"5" },
        { u"1.5e2", u"150" },
        { u"125E-2", u"1.25" },
        { u"2e", u"2" },
        { u"+5", u"0" },
        { u"  7 8", u"7" },
        { u"0001234567890123456789", u"1234567890123456789" },
        { u"0.00000000000000000000000000000049", u"0.0000000000000000000000000000005" },
        { u"0.00000000000000000000000000000044", u"0.0000000000000000000000000000004" },
        // Integer digits beyond 31 are dropped, as on storing.
        { u"12345678901234567890123456789012", u"2345678901234567890123456789012" },
        { u"1e31", u"0" },
        { u"1e99999999999", u"0" },
        { u"1e-99999999999", u"0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(dec(c.text).toText(), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(DecimalText, NumberToTextWritesSignificantPlacesOnly)
{
    EXPECT_EQ(Decimal::fromScaled(1250, 2).toText(), "12.5");
    EXPECT_EQ(Decimal::fromInt(13).toText(), "13");
    EXPECT_EQ(Decimal::fromInt(100).toText(), "100");
    EXPECT_EQ(Decimal::fromScaled(25, 2).toText(), "0.25");
    EXPECT_EQ(Decimal::fromScaled(-5, 3).toText(), "-0.005");
    EXPECT_EQ(Decimal().toText(), "0");
    EXPECT_EQ((dec(u"ABC") + Decimal::fromInt(1)).toText(), "1");
}

TEST(DecimalRounding, HalfAwayFromZero)
{
    struct Case {
        const char16_t* value;
        int places;
        std::int64_t scaled;
    };
    const Case cases[] = {
        { u"2.345", 2, 235 },
        { u"-2.345", 2, -235 },
        { u"2.005", 2, 201 },
        { u"-2.005", 2, -201 },
        { u"2.3449999", 2, 234 },
        { u"0.5", 0, 1 },
        { u"-0.5", 0, -1 },
        { u"1.25", 4, 12500 },
        { u"99999999999999999999", 2, INT64_MAX },
        { u"-99999999999999999999", 0, INT64_MIN },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dec(c.value).toScaled(c.places), c.scaled) << QString::fromUtf16(c.value).toStdString();
        if (c.scaled != INT64_MAX && c.scaled != INT64_MIN) {
            EXPECT_EQ(dec(c.value).rounded(c.places), Decimal::fromScaled(c.scaled, c.places));
        }
    }
}

TEST(DecimalRounding, StoringInADecimalFieldRoundsThenDropsIntegerDigits)
{
    EXPECT_EQ(dec(u"2.005").fitted(7, 2), dec(u"2.01"));
    EXPECT_EQ(dec(u"-2.005").fitted(7, 2), dec(u"-2.01"));
    EXPECT_EQ(dec(u"123.456").fitted(4, 2), dec(u"23.46"));
    EXPECT_EQ(dec(u"-98765.4").fitted(3, 0), dec(u"-765"));
    EXPECT_EQ(dec(u"1.0826").fitted(3, 3), dec(u"0.083"));
    EXPECT_EQ(dec(u"99.995").fitted(4, 2), Decimal()); // rounds to 100.00, which keeps no digit
}

TEST(DecimalIntegers, TruncateTowardZeroThenWrapToTheirSize)
{
    EXPECT_EQ(dec(u"7.9").truncated(), 7);
    EXPECT_EQ(dec(u"-7.9").truncated(), -7);
    EXPECT_EQ(dec(u"-7.9").toLong(), -7);
    EXPECT_EQ(dec(u"255.99").toByte(), 255);
    EXPECT_EQ(dec(u"300").toByte(), 44);
    EXPECT_EQ(dec(u"-1").toByte(), 255);
    EXPECT_EQ(dec(u"32767.5").toShort(), 32767);
    EXPECT_EQ(dec(u"32768").toShort(), -32768);
    EXPECT_EQ(dec(u"2147483648").toLong(), INT32_MIN);
    EXPECT_EQ(dec(u"1e25").truncated(), INT64_MAX);
}

TEST(DecimalArithmetic, IsExactInDecimal)
{
    EXPECT_EQ(dec(u"0.1") + dec(u"0.2"), dec(u"0.3"));
    EXPECT_EQ(dec(u"1.10") - dec(u"1.1"), Decimal());
    EXPECT_EQ(dec(u"19.99") * Decimal::fromInt(3), dec(u"59.97"));
    EXPECT_EQ(dec(u"125.50") * dec(u"0.065"), dec(u"8.15750"));
    EXPECT_EQ(-dec(u"4.5"), dec(u"-4.5"));
    // 31 places on each side at once: beyond 38 digits the places give way.
    const Decimal big = dec(u"1234567890123456789012345678901");
    EXPECT_EQ((big + dec(u"0.5")).toText(), "1234567890123456789012345678901.5");
    EXPECT_EQ(big * Decimal::fromInt(10), dec(u"2345678901234567890123456789010"));
    EXPECT_EQ((dec(u"0.0000000000000001") * dec(u"0.000000000000005")).toText(),
        "0.0000000000000000000000000000005");
    EXPECT_EQ((dec(u"0.0000000000000001") * dec(u"0.0000000000000004")).toText(), "0");
}

TEST(DecimalArithmetic, ResultsKeepAtMost31IntegerDigits)
{
    const Decimal nines = dec(u"9999999999999999999999999999999"); // 31 digits
    EXPECT_EQ(nines + Decimal::fromInt(2), Decimal::fromInt(1));
    EXPECT_EQ(nines * Decimal::fromInt(10), dec(u"9999999999999999999999999999990"));
    EXPECT_EQ((nines + dec(u"0.25")).toText(), "9999999999999999999999999999999.25");
    // 31 integer digits leave 7 places of the 38 digits.
    EXPECT_EQ((nines + dec(u"0.123456789")).toText(), "9999999999999999999999999999999.1234568");
}

TEST(DecimalArithmetic, DivisionKeeps31PlacesAndByZeroIsZero)
{
    EXPECT_EQ((Decimal::fromInt(1) / Decimal::fromInt(3)).toText(), "0.3333333333333333333333333333333");
    EXPECT_EQ((Decimal::fromInt(2) / Decimal::fromInt(3)).toText(), "0.6666666666666666666666666666667");
    EXPECT_EQ((Decimal::fromInt(-2) / Decimal::fromInt(3)).toText(), "-0.6666666666666666666666666666667");
    EXPECT_EQ((Decimal::fromInt(100) / Decimal::fromInt(8)).toText(), "12.5");
    EXPECT_EQ((dec(u"7.5") / dec(u"0.25")).toText(), "30");
    EXPECT_EQ((Decimal::fromInt(1) / dec(u"3e20")).toText(), "0.0000000000000000000033333333333");
    EXPECT_EQ(Decimal::fromInt(5) / Decimal(), Decimal());
    EXPECT_EQ((dec(u"1e30") / dec(u"7")).toText(), "142857142857142857142857142857.14285714");
    // A divisor wider than 64 bits takes the long way.
    EXPECT_EQ((dec(u"1") / dec(u"0.12345678901234567890123")).toText(), "8.1000000729000006633903057361254");
}

TEST(DecimalCompare, ComparesValuesWhateverTheirPlaces)
{
    EXPECT_EQ(dec(u"1.50"), dec(u"1.5"));
    EXPECT_LT(dec(u"-2"), dec(u"-1.99"));
    EXPECT_LT(dec(u"0.0000000000000000000000000000001"), dec(u"0.000000000000000000000000000001"));
    EXPECT_GT(dec(u"1234567890123456789012345678901"), dec(u"123456789012345678901234567890.9999999"));
    EXPECT_EQ(dec(u"-0"), Decimal());
    EXPECT_EQ(dec(u"-3.2").sign(), -1);
    EXPECT_TRUE(dec(u"0.000").isZero());
}

TEST(DecimalDouble, ConvertsNearestDouble)
{
    EXPECT_DOUBLE_EQ(dec(u"123.45").toDouble(), 123.45);
    EXPECT_DOUBLE_EQ(dec(u"-0.001").toDouble(), -0.001);
}

} // namespace
