/*
 * Reads the platform clock in one place and derives the coarser units from it: milliseconds become
 * whole seconds, and those are clamped into 32 bits.
 */
#include "config/Timestamp.h"

#include <algorithm>
#include <limits>

#include "platform/Services.h"
#include "platform/clock/IClock.h"

namespace Quorlan::Tapstride::Config {

std::int64_t Timestamp::timemili() {
    return Platform::Services::Current().Clock().NowUnixMilliseconds();
}

std::int64_t Timestamp::seconds() {
    return timemili() / 1000; // toward zero
}

std::int32_t Timestamp::time() {
    const std::int64_t seconds = Timestamp::seconds();
    // A clock at 3,000,000,000 seconds gives 2,147,483,647 here, not a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace Quorlan::Tapstride::Config
