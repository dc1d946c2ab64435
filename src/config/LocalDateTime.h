#pragma once

#include <compare>
#include <cstdint>

namespace Quorlan::Tapstride::Config {

/// A moment on the device's local calendar and clock, to the second. Conversions to and
/// from Unix time use the platform clock's local offset from UTC, so a test or a script
/// that moves the clock moves the calendar with it.
struct LocalDateTime {
    int Year = 1970;
    int Month = 1; ///< 1..12
    int Day = 1;   ///< 1..31
    int Hour = 0;  ///< 0..23
    int Minute = 0;
    int Second = 0;

    /// The local moment of a Unix time, `utcOffsetSeconds` east of UTC.
    static LocalDateTime FromUnixSeconds(std::int64_t unixSeconds, std::int32_t utcOffsetSeconds);
    /// The same with the clock's current offset.
    static LocalDateTime FromUnixSeconds(std::int64_t unixSeconds);
    /// Now, from the platform clock.
    static LocalDateTime Now();

    /// The Unix time of this local moment, `utcOffsetSeconds` east of UTC.
    [[nodiscard]] std::int64_t ToUnixSeconds(std::int32_t utcOffsetSeconds) const;
    /// The same with the clock's current offset.
    [[nodiscard]] std::int64_t ToUnixSeconds() const;
    /// Days from 1970-01-01 to this date, whatever the time of day: today minus the day
    /// of a claim is the number of calendar days between them.
    [[nodiscard]] std::int64_t DayNumber() const;
    /// The same date at 00:00:00.
    [[nodiscard]] LocalDateTime Date() const { return {Year, Month, Day, 0, 0, 0}; }
    /// Whether the fields name a real date and time (no 31 April, no 25:00).
    [[nodiscard]] bool IsValid() const;

    auto operator<=>(const LocalDateTime&) const = default;
};

} // namespace Quorlan::Tapstride::Config
