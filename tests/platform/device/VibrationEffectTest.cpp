/*
 * Checks that the functions creating vibration effects throw on arguments outside their ranges.
 * The bad calls sit in a table of callables that one loop runs.
 */
#include "platform/device/VibrationEffect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Quorlan::Tapstride::Platform {
namespace {

using std::int32_t;
using std::int64_t;
using Timings = std::vector<int64_t>;
using Amplitudes = std::vector<int32_t>;

// What a phone's vibrator refuses is refused when the effect is made, so no effect that reaches a vibrator
// can fail there.
TEST(VibrationEffect, RefusesWhatNoVibratorPlays) {
    // The other arguments of a call are valid, so the throw comes from the one under test. With
    // two timings, a repeat index of 2 is just past the end and -2 is below the -1 used elsewhere;
    // one amplitude for two timings is a mismatch.
    const std::function<void()> refused[] = {
        [] { (void)VibrationEffect::CreateOneShot(0, 100); },
        [] { (void)VibrationEffect::CreateOneShot(10, 0); },
        [] { (void)VibrationEffect::CreateOneShot(10, 256); },
        [] { (void)VibrationEffect::CreateOneShot(10, -2); },
        [] { (void)VibrationEffect::CreateWaveform(Timings{}, -1); },
        [] {
            (void)VibrationEffect::CreateWaveform(Timings{0, 0}, -1);
        },
        [] {
            (void)VibrationEffect::CreateWaveform(Timings{10, -1}, -1);
        },
        [] {
            (void)VibrationEffect::CreateWaveform(Timings{10, 10}, 2);
        },
        [] {
            (void)VibrationEffect::CreateWaveform(Timings{10, 10}, -2);
        },
        [] {
            (void)VibrationEffect::CreateWaveform(Timings{10, 10}, Amplitudes{10}, -1);
        },
        [] {
            (void)VibrationEffect::CreateWaveform(Timings{10, 10}, Amplitudes{10, 300}, -1);
        },
    };
    // The calls have no names, so a failure is identified by its position in the table, counted
    // from 0.
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_THROW(refused[i](), std::invalid_argument) << "case " << i;
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
