// The thumb-stop tables: text stops between two names, the character classes, number
// stops, and where a key value falls among the stops.
#include "shared/lists/ThumbStops.h"
#include "shared/lists/ThumbStopTable.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace shared;

QStringList textStops(const QString& high, const QString& low, int width, std::uint8_t classes)
{
    PrepareTextThumbStops(high, low, width, classes);
    QStringList stops;
    for (int i = 0; i < ThumbStopCount; ++i)
        stops << NextTextThumbStop();
    return stops;
}

TEST(SharedThumbStops, UpperCaseLettersAreTheCodePagesOwn)
{
    const QString upper = thumbStopCharacters(StopUpperCase);
    EXPECT_TRUE(upper.startsWith(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\u0160\u0152\u017D\u0178\u00C0")));
    EXPECT_EQ(upper.size(), 60); // A-Z, four in 80h-9Fh, C0h-D6h and D8h-DEh
    EXPECT_FALSE(upper.contains(QChar(0xD7))); // the multiplication sign is no letter
    EXPECT_EQ(thumbStopCharacters(StopDigits), QStringLiteral("0123456789"));
    EXPECT_EQ(thumbStopCharacters(StopLowerCase), QString()); // only together with upper case
    const QString punctuation = thumbStopCharacters(StopPunctuation);
    EXPECT_EQ(punctuation.size(), 30);
    EXPECT_EQ(punctuation.front(), QChar(u' '));
    EXPECT_TRUE(punctuation.contains(QChar(0xA3)));
}

// ADAMS to ADKINS, upper-case letters only (60 characters, so base 61): the prefix "AD",
// then "AMS " = 276513 and "KINS" = 2531153, a step of 22774.
TEST(SharedThumbStops, TextStopsShareThePrefixOfTheLimits)
{
    const QStringList stops = textStops(QStringLiteral("ADKINS"), QStringLiteral("ADAMS"), 15, StopUpperCase);
    EXPECT_EQ(stops.front(), QStringLiteral("ADAMS "));
    EXPECT_EQ(stops[1], QStringLiteral("ADASZU")); // 299287
    EXPECT_EQ(stops.back(), QStringLiteral("ADKINS"));
    for (const QString& s : stops)
        EXPECT_TRUE(s.startsWith(QStringLiteral("AD"))) << s.toStdString();
}

TEST(SharedThumbStops, UpperCaseOnlyUppersTheEndStops)
{
    const QStringList stops = textStops(QStringLiteral("zulu"), QStringLiteral("alpha"), 15, StopUpperCase);
    EXPECT_EQ(stops.front(), QStringLiteral("ALPH"));
    EXPECT_EQ(stops.back(), QStringLiteral("ZULU"));
    // The option forces upper-case letters whatever classes are asked for.
    PrepareTextThumbStops(QStringLiteral("zulu"), QStringLiteral("alpha"), 15, StopDigits, 1);
    EXPECT_EQ(NextTextThumbStop(), QStringLiteral("ALPH"));
}

TEST(SharedThumbStops, AShortHighLimitIsFilledWithTheLastCharacter)
{
    // "B" fills up with the last allowed character, so every stop lies after every "B..." name.
    const QStringList stops = textStops(QStringLiteral("B"), QStringLiteral("A"), 4, StopUpperCase);
    EXPECT_EQ(stops.back(), QStringLiteral("B\u00DE\u00DE\u00DE"));
    EXPECT_EQ(stops.front(), QStringLiteral("A   "));
}

TEST(SharedThumbStops, NumberStopsStepEvenly)
{
    PrepareNumberThumbStops(999, 201);
    EXPECT_DOUBLE_EQ(NumberThumbStop(), 201);
    EXPECT_DOUBLE_EQ(NumberThumbStop(), 201 + 798.0 / 99);
    EXPECT_DOUBLE_EQ(NumberThumbStop(100), 999);
    EXPECT_DOUBLE_EQ(NumberThumbStop(50), 201 + 798.0 / 99 * 49);
}

TEST(SharedThumbStopTable, NumberStopsAreRoundedToTheKeysPlaces)
{
    ThumbStopTable table;
    table.prepareNumbers(rt::Decimal::fromInt(999), rt::Decimal::fromInt(201), 0);
    EXPECT_EQ(std::get<rt::Decimal>(table.stop(1)), rt::Decimal::fromInt(201));
    EXPECT_EQ(std::get<rt::Decimal>(table.stop(2)), rt::Decimal::fromInt(209)); // 209.06
    EXPECT_EQ(std::get<rt::Decimal>(table.stop(100)), rt::Decimal::fromInt(999));
}

struct PositionCase {
    const char* name;
    rt::Value key;
    int position;
};

class SharedThumbPosition : public ::testing::TestWithParam<PositionCase> { };

TEST_P(SharedThumbPosition, FirstStopAtOrAfterTheKey)
{
    ThumbStopTable table;
    table.prepareText(QStringLiteral("ZULU"), QStringLiteral("ALPHA"), 15, StopUpperCase);
    EXPECT_EQ(table.positionOf(GetParam().key), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Keys, SharedThumbPosition,
    ::testing::Values(PositionCase { "BeforeTheFirstStop", QStringLiteral("AARDVARK"), 0 },
        PositionCase { "AtTheFirstStop", QStringLiteral("alph"), 0 },
        PositionCase { "InTheMiddleInLowerCase", QStringLiteral("mike"), 49 },
        PositionCase { "AtTheLastStop", QStringLiteral("ZULU"), 100 },
        PositionCase { "AfterTheLastStop", QStringLiteral("ZZ"), 100 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
