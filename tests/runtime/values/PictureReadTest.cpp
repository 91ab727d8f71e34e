#include "runtime/values/Picture.h"

#include "runtime/values/Dates.h"
#include "runtime/values/ValuePrinters.h"

#include <gtest/gtest.h>

namespace {

using rt::Decimal;
using rt::Picture;
using rt::Value;
using rt::ValueKind;

Picture pic(const char16_t* text)
{
    return *Picture::parse(text);
}

Value num(const char16_t* text)
{
    return Decimal::fromText(text);
}

Value str(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class PictureRead : public ::testing::Test {
protected:
    void SetUp() override { rt::setCurrentYearForTesting(2026); }
    void TearDown() override { rt::setCurrentYearForTesting(0); }
};

struct ReadCase {
    const char16_t* picture;
    const char* text; // UTF-8
    ValueKind into;
    std::optional<Value> expected;
};

void expectReads(const ReadCase& c)
{
    const auto read = pic(c.picture).read(QString::fromUtf8(c.text), c.into);
    EXPECT_EQ(read, c.expected) << QString::fromUtf16(c.picture).toStdString() << " reading '" << c.text
                                << "'";
}

Value day(int y, int m, int d)
{
    return Decimal::fromInt(rt::dateFromYmd(y, m, d));
}

Value time(int h, int m)
{
    return Decimal::fromInt(rt::timeFromHms(h, m));
}

constexpr auto N = ValueKind::Number;
constexpr auto T = ValueKind::Text;

TEST_F(PictureRead, NumbersAsShownOrTyped)
{
    const ReadCase cases[] = {
        { u"@n$10.2", " $1,234.50", N, num(u"1234.5") },
        { u"@n$10.2", "1234.5", N, num(u"1234.5") },
        { u"@n$10.2", "12.345", N, num(u"12.35") },
        { u"@n$*10.2", "$*1,234.50", N, num(u"1234.5") },
        { u"@n$-10.2", "$-1,234.50", N, num(u"-1234.5") },
        { u"@n-10.2", "  -12.50  ", N, num(u"-12.5") },
        { u"@n05", "00042", N, num(u"42") },
        { u"@n10.2b", "          ", N, num(u"0") },
        { u"@n_7.0", "1042", T, str("1042") },
        { u"@n6.2", "12.50", T, str("12.5") },
        { u"@n6.2", "", T, str("") },
        { u"@n_33.31", "0.12345678901234567890123456789012", N, num(u"0.1234567890123456789012345678901") },
        { u"@n$10.2", "abc", N, std::nullopt },
        { u"@n$10.2", "12a", N, std::nullopt },
        { u"@n$10.2", "1.2.3", N, std::nullopt },
        { u"@n$10.2", "1 2", N, std::nullopt },
        { u"@n$10.2", "--5", N, std::nullopt },
    };
    for (const auto& c : cases)
        expectReads(c);
}

TEST_F(PictureRead, DatesWithTheTwoDigitYearWindow)
{
    const ReadCase cases[] = {
        { u"@D1", " 3/01/98", N, day(1998, 3, 1) },
        { u"@D1", "12/25/99", N, day(1999, 12, 25) },
        { u"@D1", "1/5/30", N, day(2030, 1, 5) },
        { u"@D1", "1/5/50", N, day(1950, 1, 5) },
        { u"@D1", "1-5-2050", N, day(2050, 1, 5) },
        { u"@D1", "1.5.45", N, day(2045, 1, 5) },
        { u"@D1", " 1/01/1801", N, Value(Decimal::fromInt(4)) },
        { u"@D1", "2/29/24", N, day(2024, 2, 29) },
        { u"@D1", "", N, num(u"0") },
        { u"@D1", "12/25/99", T, str("72680") },
        { u"@D1", "2/29/25", N, std::nullopt },
        { u"@D1", "2/30/99", N, std::nullopt },
        { u"@D1", "13/01/99", N, std::nullopt },
        { u"@D1", "0/01/99", N, std::nullopt },
        { u"@D1", "1/5", N, std::nullopt },
        { u"@D1", "1/5/199", N, std::nullopt },
        { u"@D1", "12/28/1800", N, std::nullopt },
        { u"@D1", "1/5/30x", N, std::nullopt },
        { u"@D1", "123/5/30", N, std::nullopt },
    };
    for (const auto& c : cases)
        expectReads(c);
}

TEST_F(PictureRead, TimesOnEitherClock)
{
    const ReadCase cases[] = {
        { u"@T3", " 8:30AM", N, time(8, 30) },
        { u"@T3", "8:30 pm", N, time(20, 30) },
        { u"@T3", "12:05PM", N, time(12, 5) },
        { u"@T3", "12:00AM", N, Value(Decimal::fromInt(1)) },
        { u"@T3", "8p", N, time(20, 0) },
        { u"@T3", "20:30", N, time(20, 30) },
        { u"@T3", "", N, num(u"0") },
        { u"@T3", "13:00PM", N, std::nullopt },
        { u"@T3", "0:30AM", N, std::nullopt },
        { u"@T3", "24:00", N, std::nullopt },
        { u"@T3", "8:60", N, std::nullopt },
        { u"@T3", "8:5", N, std::nullopt },
        { u"@T3", "8:30XM", N, std::nullopt },
    };
    for (const auto& c : cases)
        expectReads(c);
}

TEST_F(PictureRead, PatternsAndStrings)
{
    const ReadCase cases[] = {
        { u"@P(###)-###-####P", "(212)-555-1234", N, num(u"2125551234") },
        { u"@P(###)-###-####P", "2125551234", N, num(u"2125551234") },
        { u"@P(###)-###-####P", "212 555 1234", T, str("(212)-555-1234") },
        { u"@P(###)-###-####Pb", "", N, num(u"0") },
        { u"@P(###)-###-####Pb", "", T, str("") },
        { u"@P(<<<) ###-####Pb", "(   ) 555-1234", N, num(u"5551234") },
        { u"@P##:##P", "0930", T, str("09:30") },
        { u"@P##:##P", "09:30", T, str("09:30") },
        { u"@P.#####P", ".06500", N, num(u"0.065") },
        { u"@P.#####P", "08255", N, num(u"0.08255") },
        // Digits among the pattern's own characters are not the value's.
        { u"@P1-###P", "1-042", N, num(u"42") },
        { u"@P1-###P", "1-042", T, str("1-042") },
        { u"@P(###)-###-####P", "212.555.1234", N, std::nullopt },
        { u"@P(###)-###-####P", "212-555-12x4", N, std::nullopt },
        { u"@P###P", "1234", T, std::nullopt },
        { u"@s5", "Zoë Nguyễn", T, str("Zoë N") },
        { u"@s15", "  Zoë  ", T, str("  Zoë") },
        { u"@s5", "12A", N, num(u"12") },
    };
    for (const auto& c : cases)
        expectReads(c);
}

TEST_F(PictureRead, EntryRulesRefuseWhatThePictureCannotShow)
{
    struct Case {
        const char16_t* picture;
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        { u"@n$10.2", "1234.5", true },
        { u"@n$10.2", "12.345", false }, // more places than shown
        { u"@n$10.2", "12.340", true },
        { u"@n$10.2", "-5", false }, // no sign position
        { u"@n$10.2", "-0", true },
        { u"@n-10.2", "-5", true },
        { u"@n$10.2", "99999.99", true },
        { u"@n$10.2", "100000", false }, // "$100,000.00" is too wide
        { u"@n$10.2", "12a", false },
        { u"@n3", "999", true },
        { u"@n3", "1000", false },
        { u"@n_7.0", "1234567", true },
        { u"@s5", "Zoë N", true },
        { u"@s5", "Zoë N    ", true },
        { u"@s5", "Zoë Nguyễn", false },
        { u"@D1", "2/29/24", true },
        { u"@D1", "2/29/25", false },
        { u"@D1", "", true },
        { u"@T3", "25:00", false },
        { u"@P###P", "0042", true },
        { u"@P###P", "1234", false },
        { u"@P(###)-###-####P", "(212)-555-1234", true },
        { u"@P(###)-###-####P", "phone", false },
    };
    for (const auto& c : cases) {
        const Picture p = pic(c.picture);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(p.accepts(typed), c.accepted)
            << QString::fromUtf16(c.picture).toStdString() << " typing '" << c.typed << "'";
        EXPECT_EQ(p.readEntry(typed, p.valueKind()).has_value(), c.accepted);
    }
}

TEST_F(PictureRead, WhatAPictureShowsReadsBackAsTheValue)
{
    const char16_t* pictures[]
        = { u"@n$10.2", u"@n$-10.2", u"@n$*10.2", u"@n-7.2", u"@n_7.0", u"@n05", u"@N4.1", u"@n10.2b",
              u"@n-15.0", u"@D1", u"@T3", u"@P(###)-###-####P", u"@P<<#-####Pb", u"@P.#####P" };
    const char16_t* values[] = { u"0", u"1", u"7.25", u"-12.5", u"1234.56", u"99999.99", u"5551234", u"0.065",
        u"2125551234", u"72680", u"4", u"3060001" };
    for (const char16_t* picture : pictures) {
        const Picture p = pic(picture);
        for (const char16_t* value : values) {
            const QString shown = p.format(Decimal::fromText(value));
            if (shown.contains(u'#'))
                continue;
            const auto back = p.read(shown);
            ASSERT_TRUE(back) << QString::fromUtf16(picture).toStdString() << " '" << shown.toStdString()
                              << "'";
            // Through the picture again, the value shows the same.
            EXPECT_EQ(p.format(*back), shown) << QString::fromUtf16(picture).toStdString();
        }
    }
}

} // namespace
