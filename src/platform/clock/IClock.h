#pragma once

#include <cstdint>

namespace Quorlan::Tapstride::Platform {

/// Wall-clock time. Every reading of "now" in the game goes through this service, so tests
/// and automation scripts can move time (offline income, daily rewards, research) without
/// waiting for it.
class IClock {
public:
    virtual ~IClock() = default;

    /// Milliseconds since 1970-01-01 00:00:00 UTC.
    [[nodiscard]] virtual std::int64_t NowUnixMilliseconds() const = 0;

    /// Seconds to add to UTC to get local time at this moment (east of Greenwich is
    /// positive); used wherever a local calendar date matters.
    [[nodiscard]] virtual std::int32_t LocalUtcOffsetSeconds() const = 0;
};

} // namespace Quorlan::Tapstride::Platform
