#pragma once
// Dates as day numbers and times of day as time values, with the calendar arithmetic and the
// two-digit-year window.

#include <cstdint>
#include <functional>

namespace rt {

// Day 4 is 1 January 1801 (Gregorian); 0 is no date.
using DayNumber = std::int32_t;
// Hundredths of a second since midnight plus 1 (midnight is 1); 0 is no time.
using TimeValue = std::int32_t;

inline constexpr DayNumber noDate = 0;
inline constexpr TimeValue noTime = 0;
inline constexpr std::int32_t hundredthsPerDay = 24 * 60 * 60 * 100;

struct Ymd {
    int year = 0; // 0 for no date
    int month = 0;
    int day = 0;
    bool operator==(const Ymd&) const = default;
};

struct Hms {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
    bool operator==(const Hms&) const = default;
};

// Months above 12 carry into the following years and days beyond the month's length into
// the following months (month 0 and day 0 carry backwards the same way). A year below 100 is
// a two-digit year (see expandYear). Dates before day 1 or after 31 December 9999 give 0.
DayNumber dateFromYmd(int year, int month, int day);
// {0,0,0} for day numbers below 1 or after 31 December 9999.
Ymd ymdFromDate(DayNumber date);
bool isLeapYear(int year);
int daysInMonth(int year, int month);

// The system date and time of day.
DayNumber today();
TimeValue clock();
// The time of day clock() answers, asked on every call, unless a test installed none (an
// empty function restores the system's).
void setClockForTesting(std::function<TimeValue()> clock);

// A time value from its parts; hours may reach 24 only for 24:00 (one past the last time).
TimeValue timeFromHms(int hours, int minutes, int seconds = 0, int hundredths = 0);
// {0,0,0,0} for no time.
Hms hmsFromTime(TimeValue time);

// A two-digit year placed in the 100 years that begin 80 years before the current year (in
// 2026: 30 -> 2030, 50 -> 1950); years of three or more digits are returned as they are.
int expandYear(int year);

// The year the window counts from: the system's, unless a test set one (0 restores the
// system's).
int currentYear();
void setCurrentYearForTesting(int year);

} // namespace rt
