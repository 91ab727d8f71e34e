#include "runtime/values/Dates.h"

#include <QDate>
#include <QTime>
#include <atomic>
#include <chrono>
#include <utility>

namespace rt {

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date (month 1..12, any day).
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, std::int64_t d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr Ymd civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return { int(yoe + era * 400 + (m <= 2)), m, d };
}

// Day 4 is 1 January 1801.
constexpr std::int64_t epochOffset = daysFromCivil(1801, 1, 1) - 4;
constexpr std::int64_t lastDay = daysFromCivil(9999, 12, 31) - epochOffset;
static_assert(daysFromCivil(1800, 12, 29) - epochOffset == 1);

std::atomic<int> yearForTesting { 0 };

// Reading the system date costs a call into the time-zone code, and the window is consulted
// on every date typed or imported; a minute-old year is close enough.
std::atomic<std::int64_t> cachedYearUntil { 0 }; // seconds since 1970
std::atomic<int> cachedYear { 0 };

int systemYear()
{
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    if (now < cachedYearUntil.load(std::memory_order_acquire))
        return cachedYear.load(std::memory_order_relaxed);
    const int year = QDate::currentDate().year();
    cachedYear.store(year, std::memory_order_relaxed);
    cachedYearUntil.store(now + 60, std::memory_order_release);
    return year;
}

} // namespace

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int lengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

DayNumber dateFromYmd(int year, int month, int day)
{
    // Wide enough that no carry can overflow; anything far out lands outside the range.
    std::int64_t y = expandYear(year);
    std::int64_t months = std::int64_t(month) - 1;
    y += months >= 0 ? months / 12 : (months - 11) / 12;
    months -= (months >= 0 ? months / 12 : (months - 11) / 12) * 12;
    if (y < 1700 || y > 10000)
        return noDate;
    const std::int64_t n = daysFromCivil(y, int(months) + 1, 1) + (std::int64_t(day) - 1) - epochOffset;
    return n < 1 || n > lastDay ? noDate : DayNumber(n);
}

Ymd ymdFromDate(DayNumber date)
{
    if (date < 1 || date > lastDay)
        return {};
    return civilFromDays(date + epochOffset);
}

DayNumber today()
{
    const QDate d = QDate::currentDate();
    return dateFromYmd(d.year(), d.month(), d.day());
}

namespace {
std::function<TimeValue()>& testClock()
{
    static std::function<TimeValue()> c;
    return c;
}
} // namespace

TimeValue clock()
{
    if (testClock())
        return testClock()();
    return QTime::currentTime().msecsSinceStartOfDay() / 10 + 1;
}

void setClockForTesting(std::function<TimeValue()> c)
{
    testClock() = std::move(c);
}

TimeValue timeFromHms(int hours, int minutes, int seconds, int hundredths)
{
    return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths + 1;
}

Hms hmsFromTime(TimeValue time)
{
    if (time < 1)
        return {};
    const int t = time - 1;
    return { t / 360000, t / 6000 % 60, t / 100 % 60, t % 100 };
}

int currentYear()
{
    const int y = yearForTesting.load(std::memory_order_relaxed);
    return y != 0 ? y : systemYear();
}

void setCurrentYearForTesting(int year)
{
    yearForTesting.store(year, std::memory_order_relaxed);
}

int expandYear(int year)
{
    if (year < 0 || year >= 100)
        return year;
    const int first = currentYear() - 80;
    return first + ((year - first) % 100 + 100) % 100;
}

} // namespace rt
