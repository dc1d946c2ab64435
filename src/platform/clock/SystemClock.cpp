#include "platform/clock/SystemClock.h"

#include <chrono>
#include <ctime>

namespace Quorlan::Tapstride::Platform {

std::int64_t SystemClock::NowUnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t SystemClock::LocalUtcOffsetSeconds() const {
    // The offset changes with daylight saving time, so it is asked for at this moment, not
    // once at start.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

} // namespace Quorlan::Tapstride::Platform
