/*
 * Converts between Unix seconds and local calendar fields with integer arithmetic on day counts.
 * FromUnixSeconds adds the offset, splits the result into a day and a second of that day, and
 * turns the day into a date; DayNumber goes the other way and carries ToUnixSeconds. Both count
 * years from March, which puts the leap day at the end of a year. The overloads without an offset
 * ask the platform clock on each call.
 */
#include "config/LocalDateTime.h"

#include <algorithm>

#include "platform/Services.h"
#include "platform/clock/IClock.h"

namespace Quorlan::Tapstride::Config {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// Rounds down for a positive divisor, where plain division rounds toward zero: -1 second lies in
// day -1, at 23:59:59, not in day 0.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

const Platform::IClock& Clock() {
    return Platform::Services::Current().Clock();
}

} // namespace

LocalDateTime LocalDateTime::FromUnixSeconds(std::int64_t unixSeconds, std::int32_t utcOffsetSeconds) {
    // Held to the years 1 to 9999, which keeps every step below within its type.
    constexpr std::int64_t First = -62135596800, Last = 253402300799;
    std::int64_t offset = std::clamp<std::int64_t>(utcOffsetSeconds, -86400, 86400);
    // Limiting the input before adding the offset keeps extreme values from overflowing the sum.
    std::int64_t local = std::clamp(std::clamp(unixSeconds, First - offset, Last - offset) + offset, First, Last);
    std::int64_t days = FloorDivide(local, SecondsPerDay);
    std::int64_t secondOfDay = local - days * SecondsPerDay;

    // Civil from days (proleptic Gregorian), after H. Hinnant.
    std::int64_t z = days + 719468;
    // Day 0 of `z` is 1 March of year 0, and 400 years span 146097 days. Unix day 0 gives era 4,
    // day 135080 of it, year 369, day 306 of that year and month index 10: 1 January 1970.
    std::int64_t era = FloorDivide(z, 146097);
    std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing, so day 1460, a 29 February, stays in year 3.
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    auto day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    auto month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year,
            month,
            day,
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            static_cast<int>(secondOfDay % 60)};
}

LocalDateTime LocalDateTime::FromUnixSeconds(std::int64_t unixSeconds) {
    return FromUnixSeconds(unixSeconds, Clock().LocalUtcOffsetSeconds());
}

LocalDateTime LocalDateTime::Now() {
    const Platform::IClock& clock = Clock();
    // Rounded down, so -1 millisecond belongs to second -1.
    return FromUnixSeconds(FloorDivide(clock.NowUnixMilliseconds(), 1000), clock.LocalUtcOffsetSeconds());
}

std::int64_t LocalDateTime::ToUnixSeconds(std::int32_t utcOffsetSeconds) const {
    // The fields are not checked: Hour 24 comes out as midnight of the next day.
    return DayNumber() * SecondsPerDay + Hour * 3600 + Minute * 60 + Second - utcOffsetSeconds;
}

std::int64_t LocalDateTime::ToUnixSeconds() const {
    return ToUnixSeconds(Clock().LocalUtcOffsetSeconds());
}

std::int64_t LocalDateTime::DayNumber() const {
    // Days from civil, the inverse of the above.
    std::int64_t y = Year - (Month <= 2 ? 1 : 0);
    std::int64_t era = FloorDivide(y, 400);
    std::int64_t yearOfEra = y - era * 400;
    // Days before the month, counted from March: May has index 2 and (306 + 2) / 5 = 61, the days
    // of March and April.
    std::int64_t dayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool LocalDateTime::IsValid() const {
    // The month is checked before DaysInMonth uses it as an index.
    return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month) &&
           Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59;
}

} // namespace Quorlan::Tapstride::Config
