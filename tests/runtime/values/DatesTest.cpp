#include "runtime/values/Dates.h"

#include <gtest/gtest.h>

namespace {

using rt::Ymd;

// Sets the year the two-digit window counts from for one test.
class YearWindow : public ::testing::Test {
protected:
    void SetUp() override { rt::setCurrentYearForTesting(2026); }
    void TearDown() override { rt::setCurrentYearForTesting(0); }
};

TEST(Dates, DayFourIsFirstOfJanuary1801)
{
    struct Case {
        rt::DayNumber day;
        Ymd ymd;
    };
    const Case cases[] = {
        { 1, { 1800, 12, 29 } },
        { 3, { 1800, 12, 31 } },
        { 4, { 1801, 1, 1 } },
        { 34, { 1801, 1, 31 } },
        { 35, { 1801, 2, 1 } },
        { 36527, { 1900, 12, 31 } },
        { 72687, { 2000, 1, 1 } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::ymdFromDate(c.day), c.ymd) << c.day;
        EXPECT_EQ(rt::dateFromYmd(c.ymd.year, c.ymd.month, c.ymd.day), c.day);
    }
    EXPECT_EQ(rt::ymdFromDate(0), Ymd {});
    EXPECT_EQ(rt::ymdFromDate(-5), Ymd {});
    EXPECT_EQ(rt::dateFromYmd(1800, 12, 28), rt::noDate);
}

TEST(Dates, EveryDayRoundTripsAndFollowsTheNext)
{
    Ymd previous = rt::ymdFromDate(1);
    for (rt::DayNumber d = 2; d < rt::dateFromYmd(2100, 1, 1); ++d) {
        const Ymd ymd = rt::ymdFromDate(d);
        ASSERT_EQ(rt::dateFromYmd(ymd.year, ymd.month, ymd.day), d);
        const bool nextDay = ymd.day == previous.day + 1 && ymd.month == previous.month;
        const bool nextMonth = ymd.day == 1 && previous.day == rt::daysInMonth(previous.year, previous.month);
        ASSERT_TRUE(nextDay || nextMonth) << d;
        previous = ymd;
    }
}

TEST(Dates, LeapYearsFollowTheGregorianRule)
{
    EXPECT_EQ(rt::daysInMonth(1900, 2), 28);
    EXPECT_EQ(rt::daysInMonth(2000, 2), 29);
    EXPECT_EQ(rt::daysInMonth(2024, 2), 29);
    EXPECT_EQ(rt::daysInMonth(2026, 2), 28);
    EXPECT_EQ(rt::dateFromYmd(1900, 3, 1) - rt::dateFromYmd(1900, 2, 28), 1);
    EXPECT_EQ(rt::dateFromYmd(2000, 3, 1) - rt::dateFromYmd(2000, 2, 28), 2);
}

TEST(Dates, MonthsAndDaysCarry)
{
    EXPECT_EQ(rt::ymdFromDate(rt::dateFromYmd(2025, 13, 1)), (Ymd { 2026, 1, 1 }));
    EXPECT_EQ(rt::ymdFromDate(rt::dateFromYmd(2025, 26, 5)), (Ymd { 2027, 2, 5 }));
    EXPECT_EQ(rt::ymdFromDate(rt::dateFromYmd(2024, 2, 30)), (Ymd { 2024, 3, 1 }));
    EXPECT_EQ(rt::ymdFromDate(rt::dateFromYmd(2023, 1, 365)), (Ymd { 2023, 12, 31 }));
    EXPECT_EQ(rt::ymdFromDate(rt::dateFromYmd(2026, 3, 0)), (Ymd { 2026, 2, 28 }));
    EXPECT_EQ(rt::ymdFromDate(rt::dateFromYmd(2026, 0, 1)), (Ymd { 2025, 12, 1 }));
    EXPECT_EQ(rt::dateFromYmd(2026, 1, 2147483647), rt::noDate);
    EXPECT_EQ(rt::dateFromYmd(2026, -2147483647, 1), rt::noDate);
}

TEST_F(YearWindow, TwoDigitYearsLieInTheWindowFrom80YearsBack)
{
    EXPECT_EQ(rt::expandYear(30), 2030);
    EXPECT_EQ(rt::expandYear(45), 2045);
    EXPECT_EQ(rt::expandYear(46), 1946);
    EXPECT_EQ(rt::expandYear(50), 1950);
    EXPECT_EQ(rt::expandYear(0), 2000);
    EXPECT_EQ(rt::expandYear(1998), 1998);
    EXPECT_EQ(rt::ymdFromDate(rt::dateFromYmd(30, 1, 5)), (Ymd { 2030, 1, 5 }));
    rt::setCurrentYearForTesting(2100);
    EXPECT_EQ(rt::expandYear(20), 2020);
    EXPECT_EQ(rt::expandYear(19), 2119);
}

TEST(Times, HundredthsSinceMidnightPlusOne)
{
    EXPECT_EQ(rt::timeFromHms(0, 0), 1);
    EXPECT_EQ(rt::timeFromHms(0, 0, 1), 101);
    EXPECT_EQ(rt::timeFromHms(24, 0), rt::hundredthsPerDay + 1);
    EXPECT_EQ(rt::hmsFromTime(rt::timeFromHms(20, 30, 15, 7)), (rt::Hms { 20, 30, 15, 7 }));
    EXPECT_EQ(rt::hmsFromTime(rt::noTime), rt::Hms {});
}

TEST(Times, TodayAndClockAreInRange)
{
    EXPECT_GT(rt::today(), rt::dateFromYmd(2020, 1, 1));
    EXPECT_GE(rt::clock(), 1);
    EXPECT_LE(rt::clock(), rt::hundredthsPerDay);
}

} // namespace
