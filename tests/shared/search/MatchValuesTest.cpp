// The comparisons of query by example, one row per rule that matters: leading spaces and
// case, ranges on leading characters, tolerant number equality, date parts, picture codes
// 9 and 10, and the match symbols.
#include "shared/search/MatchValues.h"
#include "runtime/values/Dates.h"
#include "shared/search/MatchType.h"

#include <gtest/gtest.h>

namespace {

using namespace shared;

// The one-letter limit "d" in the range rows is lower case on purpose, while search is already
// upper case. "Evans" has to fall outside B to d, and an upper case E sorts below a lower case d,
// so the answer is only right when the limit is folded too.
struct StringCase {
    const char* name;
    int code;
    const char* record;
    const char* search; // as the caller passes it: upper case
    const char* limit;
    bool matches;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints. Without it a failing row would be reported as the raw bytes of the struct.
void PrintTo(const StringCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both parameterized tests below share this suite, so each row of the instantiation runs twice:
// once as written and once with a padded record.
class SharedMatchString : public ::testing::TestWithParam<StringCase> { };

TEST_P(SharedMatchString, MatchesAsTheRuleSays)
{
    const StringCase& c = GetParam();
    // The rows hold UTF-8, and "Straße" and "müller" would be garbled by a Latin-1 conversion.
    EXPECT_EQ(MatchStringValue(c.code, QString::fromUtf8(c.record), QString::fromUtf8(c.search),
                  QString::fromUtf8(c.limit)),
        c.matches);
}

// The search passes a record's string as held, without the padding to its width.
TEST_P(SharedMatchString, PaddingTheRecordValueChangesNoAnswer)
{
    const StringCase& c = GetParam();
    // Twenty spaces are added whatever the length of the value. A new row must therefore give the
    // same answer with and without trailing spaces, which matters most for codes 1 and 10, where
    // the end of the value decides.
    const QString padded = QString::fromUtf8(c.record) + QString(20, u' ');
    EXPECT_EQ(
        MatchStringValue(c.code, padded, QString::fromUtf8(c.search), QString::fromUtf8(c.limit)), c.matches);
}

// The codes are written as numbers, so renumbering the match types breaks these rows. Codes 3 to 6
// keep leading spaces: " zed" is not above "A", because a space sorts before the letters. Codes 1,
// 7 and 9 ignore them. Each range bound is compared on its own length: "Davis" cut to one letter
// equals the limit "d" and is inside, though the whole word sorts after it. "Straße" becomes
// "STRASSE", one letter longer, so upper casing cannot go character by character in place.
INSTANTIATE_TEST_SUITE_P(Rules, SharedMatchString,
    ::testing::Values(StringCase { "EqualsIgnoresLeadingSpacesAndCase", 1, "  smith", "SMITH", "", true },
        StringCase { "EqualsIgnoresTrailingSpaces", 1, "Smith     ", "SMITH  ", "", true },
        StringCase { "EqualsRefusesAnotherName", 1, "Smithers", "SMITH", "", false },
        StringCase { "NotEqualIsTheNegationOfEquals", 2, "  smith", "SMITH", "", false },
        StringCase { "NotEqualMatchesAnotherName", 2, "Smithers", "SMITH", "", true },
        StringCase { "MoreThanKeepsLeadingSpaces", 3, " zed", "A", "", false },
        StringCase { "MoreThanUpperCased", 3, "baker", "B", "", true },
        StringCase { "LessThan", 4, "adams", "B", "", true },
        StringCase { "MoreOrEqualAtTheValue", 5, "b", "B", "", true },
        StringCase { "LessOrEqualAbove", 6, "c", "B", "", false },
        StringCase { "RangeLowerBoundOnItsLength", 7, "Baker", "B", "d", true },
        StringCase { "RangeUpperBoundOnItsLength", 7, "Davis", "B", "d", true },
        StringCase { "RangeAboveTheLimit", 7, "Evans", "B", "d", false },
        StringCase { "RangeBelowTheBound", 7, "Adams", "B", "d", false },
        StringCase { "RangeIgnoresLeadingSpaces", 7, "   carter", "B", "d", true },
        StringCase { "OutsideRangeAbove", 8, "Evans", "B", "d", true },
        StringCase { "OutsideRangeInside", 8, "Carter", "B", "d", false },
        StringCase { "BeginsWith", 9, "  Johnson", "JOHN", "", true },
        StringCase { "BeginsWithOther", 9, "Jones", "JOHN", "", false },
        StringCase { "BeginsWithEmptyMatchesAll", 9, "anything", "", "", true },
        StringCase { "EndsWithIgnoresTrailingSpaces", 10, "Johnson    ", "SON", "", true },
        StringCase { "EndsWithOther", 10, "Johnsen", "SON", "", false },
        StringCase { "Contains", 11, "The Acme Company", "ACME", "", true },
        StringCase { "ContainsOther", 11, "The Widget Company", "ACME", "", false },
        StringCase { "NotContains", 12, "The Acme Company", "ACME", "", false },
        StringCase { "NotContainsOther", 12, "The Widget Company", "ACME", "", true },
        StringCase { "ContainsAtTheEndWithoutTheSearchsTrailingSpaces", 11, "acme ltd", "LTD  ", "", true },
        StringCase { "ContainsNothingLongerThanTheValue", 11, "Ac", "ACME", "", false },
        StringCase { "ContainsUpperCasesTheUnicodeWay", 11, "Straße Nord", "STRASSE", "", true },
        StringCase { "UnicodeCaseFolds", 1, "müller", "MÜLLER", "", true },
        StringCase { "IgnoreAlwaysMatches", 0, "x", "Y", "", true },
        StringCase { "DatePartAlwaysMatchesText", 13, "x", "Y", "", true }),
    [](const auto& info) { return std::string(info.param.name); });

// The limit has two meanings: the upper bound for codes 7 and 8, and for code 9 the power of ten
// that separates the typed digits from the free ones. The rows of other codes pass 0.
struct NumberCase {
    const char* name;
    int code;
    double record;
    double search;
    double limit; // or the scale of code 9
    bool matches;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedMatchNumber : public ::testing::TestWithParam<NumberCase> { };

TEST_P(SharedMatchNumber, MatchesAsTheRuleSays)
{
    // Dates come through the same function as plain numbers; only the code tells it to read the
    // value as a day number.
    const NumberCase& c = GetParam();
    EXPECT_EQ(MatchNumberValue(c.code, c.record, c.search, c.limit), c.matches);
}

// Gives a calendar date as the double the rows need. Day number 0 stands for a blank date in the
// rows below.
double day(int y, int m, int d)
{
    return rt::dateFromYmd(y, m, d);
}

// The tolerance lies between two rows: 0.1 + 0.2 differs from 0.3 only in the last bits and is
// equal, 1.0000001 against 1 is not. For code 9, 5559999 over the scale 10000 has the whole part
// 555, as 5550000 has, while 5560000 gives 556. For code 10, 567 ends in the two digits of 67, and
// 7 is too short. A blank date matches no month or day, even when both sides are blank, as in the
// row for code 16. A time fraction such as 0.75 must not move a date into another day.
INSTANTIATE_TEST_SUITE_P(Rules, SharedMatchNumber,
    ::testing::Values(NumberCase { "EqualsTolerant", 1, 0.1 + 0.2, 0.3, 0, true },
        NumberCase { "EqualsZero", 1, 0, 0, 0, true },
        NumberCase { "EqualsRefusesNeighbour", 1, 1.0000001, 1, 0, false },
        NumberCase { "NotEqualTolerant", 2, 0.1 + 0.2, 0.3, 0, false },
        NumberCase { "MoreThanExact", 3, 10, 10, 0, false }, NumberCase { "LessThan", 4, 9, 10, 0, true },
        NumberCase { "MoreOrEqual", 5, 10, 10, 0, true }, NumberCase { "LessOrEqual", 6, 11, 10, 0, false },
        NumberCase { "RangeIncludesLowerBound", 7, 10, 10, 20, true },
        NumberCase { "RangeIncludesUpperBound", 7, 20, 10, 20, true },
        NumberCase { "RangeAbove", 7, 21, 10, 20, false }, NumberCase { "OutsideBelow", 8, 9, 10, 20, true },
        NumberCase { "OutsideAbove", 8, 21, 10, 20, true },
        NumberCase { "OutsideAtBound", 8, 10, 10, 20, false },
        NumberCase { "BeginsWithScaledPrefix", 9, 5559999, 5550000, 10000, true },
        NumberCase { "BeginsWithNextPrefix", 9, 5560000, 5550000, 10000, false },
        NumberCase { "BeginsWithScaleOne", 9, 555, 555, 1, true },
        NumberCase { "EndsWithDigits", 10, 567, 67, 0, true },
        NumberCase { "EndsWithOtherDigits", 10, 576, 67, 0, false },
        NumberCase { "EndsWithShorterRecord", 10, 7, 67, 0, false },
        NumberCase { "MonthOfEachYear", 13, day(1998, 3, 1), day(1999, 3, 15), 0, true },
        NumberCase { "MonthOfEachYearOther", 13, day(1999, 4, 15), day(1999, 3, 15), 0, false },
        NumberCase { "DayOfEachMonth", 14, day(2001, 7, 15), day(1999, 3, 15), 0, true },
        NumberCase { "InThisYear", 15, day(1999, 12, 31), day(1999, 3, 15), 0, true },
        NumberCase { "InThisYearNotNext", 15, day(2000, 1, 1), day(1999, 3, 15), 0, false },
        NumberCase { "MonthAndDayAcrossYears", 16, day(2004, 3, 15), day(1999, 3, 15), 0, true },
        NumberCase { "YearAndMonth", 17, day(1999, 3, 1), day(1999, 3, 15), 0, true },
        NumberCase { "YearAndMonthOtherYear", 17, day(1998, 3, 15), day(1999, 3, 15), 0, false },
        NumberCase { "BlankDateNeverMatchesMonth", 13, 0, day(1999, 3, 15), 0, false },
        NumberCase { "BlankDateNeverMatchesDay", 14, 0, day(1999, 3, 15), 0, false },
        NumberCase { "BlankDateNeverMatchesMonthAndDay", 16, 0, 0, 0, false },
        NumberCase { "DatePartUsesIntegerPart", 15, day(1999, 1, 1) + 0.75, day(1999, 6, 1), 0, true },
        NumberCase { "ContainsAlwaysMatchesNumbers", 11, 1, 2, 0, true }),
    [](const auto& info) { return std::string(info.param.name); });

// There is no limit here because the memo comparison takes none; a range code matches whatever the
// memo holds, as the last row shows with "a" against "B".
struct TextCase {
    const char* name;
    int code;
    const char* memo;
    const char* search;
    bool matches;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedMatchText : public ::testing::TestWithParam<TextCase> { };

TEST_P(SharedMatchText, MatchesAsTheRuleSays)
{
    const TextCase& c = GetParam();
    // Memos come padded to their size.
    const QString memo = QString::fromUtf8(c.memo).leftJustified(1000);
    // With the padding, "Call back" is 1000 characters long, so equality and the ends-with test
    // hold only if the trailing spaces are left out of the comparison.
    EXPECT_EQ(MatchTextValue(c.code, memo, QString::fromUtf8(c.search)), c.matches);
}

// The memo of the Contains row has a line break before the word searched for, so the search must
// run over the whole text and not stop at the first line.
INSTANTIATE_TEST_SUITE_P(Rules, SharedMatchText,
    ::testing::Values(TextCase { "Equals", 1, "Call back", "CALL BACK", true },
        TextCase { "NotEqual", 2, "Call back", "CALL BACK", false },
        TextCase { "BeginsWith", 9, "Call back on Monday", "CALL", true },
        TextCase { "BeginsWithOther", 9, "Please call", "CALL", false },
        TextCase { "EndsWith", 10, "Call back on Monday", "MONDAY", true },
        TextCase { "EndsWithOther", 10, "Monday: call back", "MONDAY", false },
        TextCase { "Contains", 11, "line one\nline two", "TWO", true },
        TextCase { "NotContains", 12, "line one", "TWO", true },
        TextCase { "RangeAlwaysMatchesMemos", 7, "a", "B", true }),
    [](const auto& info) { return std::string(info.param.name); });

// The results are dropped because only the arguments count here. The record has leading spaces and
// lower case letters, so trimming or upper casing it in place would show.
TEST(SharedMatchValues, TestsLeaveTheirArgumentsAlone)
{
    const QString record = QStringLiteral("  smith");
    const QString search = QStringLiteral("SMITH");
    MatchStringValue(MatchEquals, record, search, QStringLiteral("d"));
    MatchTextValue(MatchContains, record, search);
    EXPECT_EQ(record, QStringLiteral("  smith"));
    EXPECT_EQ(search, QStringLiteral("SMITH"));
}

TEST(SharedBeginsWithScale, IsThePowerOfTenOfTheTrailingZeros)
{
    // 5550000 has four trailing zeros, which gives 10000 and leaves the prefix 555. 5550000000 is
    // beyond a 32-bit integer and must still be counted in full. A fraction has no trailing zeros
    // to count, and a negative number gives a positive scale.
    EXPECT_EQ(BeginsWithScale(555), 1);
    EXPECT_EQ(BeginsWithScale(5550000), 10000);
    EXPECT_EQ(BeginsWithScale(5550000000.0), 10000000);
    EXPECT_EQ(BeginsWithScale(5.5), 1);
    EXPECT_EQ(BeginsWithScale(-500), 100);
}

TEST(SharedBeginsWithScale, ZeroGivesOneInsteadOfLoopingForever)
{
    // Zero divides by ten without remainder however often, so counting its zeros needs a stop of
    // its own. With scale 1 the typed 0 then matches numbers whose whole part is 0: 0.4 does, 5
    // does not.
    EXPECT_EQ(BeginsWithScale(0), 1);
    EXPECT_TRUE(MatchNumberValue(MatchBeginsWith, 0.4, 0, BeginsWithScale(0)));
    EXPECT_FALSE(MatchNumberValue(MatchBeginsWith, 5, 0, BeginsWithScale(0)));
}

TEST(SharedMatchTypeSymbol, ShowsTheSymbolFontSignsAsUnicode)
{
    // The case of the letters matters: m and M, and y and Y, are different codes. Code 0 and the
    // codes just outside the range, 18 and -1, give an empty string; a null and an empty QString
    // compare equal, so either passes.
    const std::vector<std::pair<int, QString>> symbols { { 0, QString() }, { 1, QStringLiteral("=") },
        { 2, QStringLiteral("≠") }, { 3, QStringLiteral(">") }, { 4, QStringLiteral("<") },
        { 5, QStringLiteral("≥") }, { 6, QStringLiteral("≤") }, { 7, QStringLiteral("↔") },
        { 8, QStringLiteral("◊") }, { 9, QStringLiteral("→") }, { 10, QStringLiteral("←") },
        { 11, QStringLiteral("∧") }, { 12, QStringLiteral("∨") }, { 13, QStringLiteral("m") },
        { 14, QStringLiteral("d") }, { 15, QStringLiteral("y") }, { 16, QStringLiteral("M") },
        { 17, QStringLiteral("Y") }, { 18, QString() }, { -1, QString() } };
    // The symbols alone would not tell which entry failed, so the code is added to the message.
    for (const auto& [code, symbol] : symbols)
        EXPECT_EQ(MatchTypeSymbol(code), symbol) << "code " << code;
}

} // namespace
