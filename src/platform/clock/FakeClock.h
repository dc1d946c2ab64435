#pragma once

#include "platform/clock/IClock.h"

namespace Quorlan::Tapstride::Platform {

/// A clock that only moves when told to; for tests and scripted runs.
class FakeClock final : public IClock {
public:
    /// 2024-01-01 00:00:00 UTC: a fixed, ordinary moment to start from.
    static constexpr std::int64_t DefaultStartUnixMilliseconds = 1'704'067'200'000;

    explicit FakeClock(std::int64_t nowUnixMilliseconds = DefaultStartUnixMilliseconds,
                       std::int32_t utcOffsetSeconds = 0)
        : now(nowUnixMilliseconds), utcOffset(utcOffsetSeconds) {}

    [[nodiscard]] std::int64_t NowUnixMilliseconds() const override { return now; }
    [[nodiscard]] std::int32_t LocalUtcOffsetSeconds() const override { return utcOffset; }

    void Set(std::int64_t unixMilliseconds) { now = unixMilliseconds; }
    /// Moves the clock by `milliseconds`, backwards when negative (a player changing the
    /// device's time).
    void Advance(std::int64_t milliseconds) { now += milliseconds; }
    void LocalUtcOffsetSeconds(std::int32_t seconds) { utcOffset = seconds; }

private:
    std::int64_t now;
    std::int32_t utcOffset;
};

} // namespace Quorlan::Tapstride::Platform
