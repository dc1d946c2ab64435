#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace Quorlan::Tapstride::Platform {

/// What a vibrator with amplitude control plays: a sequence of steps, each a length and a strength, played
/// once or repeated from one step on. Made only through the factories, which refuse what a phone's
/// vibrator refuses (std::invalid_argument), so an effect is always playable.
class VibrationEffect {
public:
    /// Asks the vibrator for its own default strength.
    static constexpr int DefaultAmplitude = -1;
    static constexpr int MaxAmplitude = 255;

    struct Step {
        std::chrono::milliseconds Duration;
        /// 0 (still), 1..MaxAmplitude, or DefaultAmplitude.
        int Amplitude;
        friend bool operator==(const Step&, const Step&) = default;
    };

    /// One vibration: `milliseconds` above 0, `amplitude` 1..255 or DefaultAmplitude.
    [[nodiscard]] static VibrationEffect CreateOneShot(std::int64_t milliseconds, std::int32_t amplitude);
    /// Alternating pauses and vibrations at the default strength, starting with a pause. `repeat` is the
    /// step to go on from after the last one, or -1 to play once.
    [[nodiscard]] static VibrationEffect CreateWaveform(std::vector<std::int64_t> timings, std::int32_t repeat);
    /// Steps with their own strengths (0 for a pause); both lists of one length.
    [[nodiscard]] static VibrationEffect CreateWaveform(std::vector<std::int64_t> timings,
                                                        std::vector<std::int32_t> amplitudes, std::int32_t repeat);

    [[nodiscard]] const std::vector<Step>& Steps() const { return steps; }
    /// The step played again after the last, or -1.
    [[nodiscard]] int Repeat() const { return repeat; }

    friend bool operator==(const VibrationEffect&, const VibrationEffect&) = default;

private:
    VibrationEffect(std::vector<Step> steps, int repeat);

    std::vector<Step> steps;
    int repeat = -1;
};

} // namespace Quorlan::Tapstride::Platform
