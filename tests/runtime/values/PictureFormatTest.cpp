#include "runtime/values/Picture.h"

#include "runtime/values/Dates.h"
#include "runtime/values/FixedString.h"
#include "runtime/values/ValuePrinters.h"

#include <gtest/gtest.h>

namespace {

using rt::Decimal;
using rt::Picture;
using rt::Value;

Picture pic(const char16_t* text)
{
    QString error;
    const auto p = Picture::parse(text, &error);
    if (!p)
        ADD_FAILURE() << QString::fromUtf16(text).toStdString() << ": " << error.toStdString();
    return p ? *p : *Picture::parse(u"@s1");
}

Value num(const char16_t* text)
{
    return Decimal::fromText(text);
}

Value str(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

Value date(int y, int m, int d)
{
    return Decimal::fromInt(rt::dateFromYmd(y, m, d));
}

Value time(int h, int m)
{
    return Decimal::fromInt(rt::timeFromHms(h, m));
}

struct Case {
    const char16_t* picture;
    Value value;
    const char* shown; // UTF-8
};

void expectShows(const Case& c)
{
    const Picture p = pic(c.picture);
    const QString shown = p.format(c.value);
    EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << QString::fromUtf16(c.picture).toStdString();
    EXPECT_EQ(rt::characterCount(shown), p.width()) << QString::fromUtf16(c.picture).toStdString();
}

TEST(PictureFormat, NumericPicturesOfTheSystem)
{
    const Case cases[] = {
        { u"@n3", num(u"5"), "  5" },
        { u"@n3", num(u"50"), " 50" },
        { u"@n3", num(u"100"), "100" },
        { u"@N3", num(u"7"), "  7" },
        { u"@n2", num(u"7"), " 7" },
        { u"@n2.0", num(u"15"), "15" },
        { u"@N4", num(u"42"), "  42" },
        { u"@n_8", num(u"1234567"), " 1234567" },
        { u"@n_7.0", num(u"1042"), "   1042" },
        { u"@n$10.2", num(u"1234.5"), " $1,234.50" },
        { u"@n$10.2", num(u"99999.99"), "$99,999.99" },
        { u"@n$10.2", num(u"0"), "     $0.00" },
        { u"@n$-10.2", num(u"-1234.5"), "$-1,234.50" },
        { u"@n$-10.2", num(u"250"), "   $250.00" },
        { u"@n$*10.2", num(u"125.5"), "$***125.50" },
        { u"@n$*10.2", num(u"1234.5"), "$*1,234.50" },
        { u"@n$*10.2", num(u"0"), "$*****0.00" },
        { u"@n$7.2", num(u"12.34"), " $12.34" },
        { u"@n$8.2", num(u"999.99"), " $999.99" },
        { u"@n-7.2", num(u"-12.5"), " -12.50" },
        { u"@n-10.2", num(u"-12345.67"), "-12,345.67" },
        { u"@n-13", num(u"1234567"), "    1,234,567" },
        { u"@n-15.0", num(u"2125551234"), "  2,125,551,234" },
        { u"@n-5.3", num(u"0.065"), "0.065" },
        { u"@n-6.3", num(u"-0.065"), "-0.065" },
        { u"@n6.3", num(u"8.5"), " 8.500" },
        { u"@N4.1", num(u"2.25"), " 2.3" },
        { u"@N4.1", num(u"-2.25"), "-2.3" },
    };
    for (const auto& c : cases)
        expectShows(c);
}

TEST(PictureFormat, NumericFillRoundingAndOverflow)
{
    const Case cases[] = {
        { u"@n10.2", num(u"2.345"), "      2.35" },
        { u"@n10.2", num(u"-2.345"), "     -2.35" },
        { u"@n10.2", num(u"-0.001"), "      0.00" },
        { u"@n10.2b", num(u"0"), "          " },
        { u"@n10.2b", num(u"0.004"), "          " },
        { u"@n10.2b", num(u"0.005"), "      0.01" },
        { u"@n05", num(u"42"), "00042" },
        { u"@n-05", num(u"-42"), "-0042" },
        { u"@n$010.2", num(u"1234.5"), "$001234.50" },
        { u"@n_6", num(u"-1234"), " -1234" },
        { u"@n*6", num(u"-1234"), "-1,234" },
        { u"@n3", num(u"1000"), "###" },
        { u"@n$10.2", num(u"999999.99"), "##########" },
        { u"@n-7.2", num(u"1234.56"), "#######" },
        { u"@n2", num(u"-10"), "##" },
        { u"@n05", num(u"123456"), "#####" },
        { u"@n44.2", num(u"1234567890123456789012345678901"),
            "1,234,567,890,123,456,789,012,345,678,901.00" },
        { u"@n_33.31", num(u"0.1"), "0.1000000000000000000000000000000" },
        // A string under a number picture reads by the text-to-number rule.
        { u"@n6.2", str("12.5"), " 12.50" },
        { u"@n6.2", str("abc"), "  0.00" },
    };
    for (const auto& c : cases)
        expectShows(c);
}

TEST(PictureFormat, StringPictures)
{
    const Case cases[] = {
        { u"@s15", str("Zoë Nguyễn"), "Zoë Nguyễn     " },
        { u"@s3", str("Zoë Nguyễn"), "Zoë" },
        { u"@S2", str("NY"), "NY" },
        { u"@s5", num(u"12.50"), "12.5 " },
        { u"@s4", str("李小龍先生"), "李小龍先" },
    };
    for (const auto& c : cases)
        expectShows(c);
}

TEST(PictureFormat, DatesAndTimes)
{
    const Case cases[] = {
        { u"@d1", date(1998, 3, 1), " 3/01/98" },
        { u"@D1", date(1999, 12, 25), "12/25/99" },
        { u"@D1", Decimal::fromInt(4), " 1/01/01" },
        { u"@D1", Decimal::fromInt(1), "12/29/00" },
        { u"@D1", date(2000, 2, 29), " 2/29/00" },
        { u"@D1", Decimal::fromInt(0), "        " },
        { u"@D1", Decimal::fromInt(-3), "########" },
        { u"@D1", str("72687"), " 1/01/00" },
        { u"@T3", time(8, 30), " 8:30AM" },
        { u"@T3", time(12, 5), "12:05PM" },
        { u"@T3", time(0, 0), "12:00AM" },
        { u"@T3", time(23, 59), "11:59PM" },
        { u"@T3", Decimal::fromInt(0), "       " },
        { u"@T3", Decimal::fromInt(rt::hundredthsPerDay + 2), "#######" },
    };
    for (const auto& c : cases)
        expectShows(c);
}

TEST(PictureFormat, PatternPictures)
{
    const Case cases[] = {
        { u"@P(###)-###-####P", num(u"2125551234"), "(212)-555-1234" },
        { u"@P(###)-###-####P", num(u"0"), "(000)-000-0000" },
        { u"@P(###)-###-####Pb", num(u"0"), "              " },
        { u"@P(###)-###-####P", num(u"5551234"), "(000)-555-1234" },
        { u"@P(###)-###-####P", num(u"12125551234"), "##############" },
        { u"@P###-###-####P", num(u"2125551234"), "212-555-1234" },
        { u"@P###-###-####Pb", num(u"0"), "            " },
        { u"@P###P", num(u"42"), "042" },
        { u"@P###Pb", num(u"0"), "   " },
        { u"@P(<<<) ###-####Pb", num(u"2125551234"), "(212) 555-1234" },
        { u"@P(<<<) ###-####Pb", num(u"5551234"), "(   ) 555-1234" },
        { u"@P<<<#Pb", num(u"42"), "  42" },
        { u"@P<<<#Pb", num(u"0"), "    " },
        { u"@P<<#-####Pb", num(u"5551234"), "555-1234" },
        { u"@P<<#-####Pb", num(u"51234"), "  5-1234" },
        { u"@P<<#-####P", num(u"0"), "  0-0000" },
        { u"@P.#####P", num(u"0.065"), ".06500" },
        { u"@P.#####P", num(u"0"), ".00000" },
        // Strings give their digits, so the text as shown reads back the same.
        { u"@P##:##P", str("0930"), "09:30" },
        { u"@P##:##P", str("09:30"), "09:30" },
        { u"@P##:##P", str("930"), "09:30" },
        { u"@P###P", str("00042"), "042" },
        { u"@P###P", str("1042"), "###" },
        { u"@P(###)-###-####P", str("Zoë Nguyễn"), "(000)-000-0000" },
        { u"@P(###)-###-####Pb", str(""), "              " },
        { u"@Pé##P", num(u"7"), "é07" },
    };
    for (const auto& c : cases)
        expectShows(c);
}

} // namespace
