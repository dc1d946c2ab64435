#pragma once

#include "platform/clock/IClock.h"

namespace Quorlan::Tapstride::Platform {

/// The computer's own clock and time zone.
class SystemClock final : public IClock {
public:
    [[nodiscard]] std::int64_t NowUnixMilliseconds() const override;
    [[nodiscard]] std::int32_t LocalUtcOffsetSeconds() const override;
};

} // namespace Quorlan::Tapstride::Platform
