#include "platform/clock/SystemClock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace Quorlan::Tapstride::Platform {
namespace {

/// Sets the process time zone for one test and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

TEST(SystemClock, LocalOffsetIsPositiveEastOfGreenwich) {
    struct Case {
        const char* zone; // POSIX notation: the sign is west-positive
        std::int32_t offsetSeconds;
    };
    const Case cases[] = {{"UTC0", 0}, {"EAST-3", 3 * 3600}, {"WEST+5:30", -(5 * 3600 + 1800)}};
    for (const Case& c : cases) {
        TimeZone zone(c.zone);
        EXPECT_EQ(SystemClock().LocalUtcOffsetSeconds(), c.offsetSeconds) << c.zone;
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
