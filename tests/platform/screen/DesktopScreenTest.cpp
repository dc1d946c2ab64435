/*
 * Pins the starting width of a desktop screen and how it takes reports: a sound one is stored, a
 * bad one throws and leaves the earlier values in place.
 */
#include "platform/screen/DesktopScreen.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace Quorlan::Tapstride::Platform {
namespace {

TEST(DesktopScreen, KeepsTheLastSoundReport) {
    DesktopScreen screen;
    EXPECT_EQ(screen.Width(), DesktopScreen::InitialWidth);
    screen.Report(1080, 1920, 440.0f);

    struct Case {
        int width;
        int height;
        float dpi;
    };
    // Each row spoils one value. NaN needs its own row because it compares false with everything,
    // so a plain "dpi <= 0" check would let it pass.
    const Case refused[] = {{0, 1920, 96.0f},
                            {1080, -1, 96.0f},
                            {1080, 1920, -1.0f},
                            {1080, 1920, std::numeric_limits<float>::quiet_NaN()},
                            {1080, 1920, std::numeric_limits<float>::infinity()}};
    for (const Case& c : refused) {
        EXPECT_THROW(screen.Report(c.width, c.height, c.dpi), std::invalid_argument) << c.width << "x" << c.height;
    }
    // The refused rows carry other values, such as 96 dpi, so a partly stored report would show up
    // here.
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Height(), 1920);
    EXPECT_FLOAT_EQ(screen.Dpi(), 440.0f);
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
