/*
 * Builds vibration effects from caller-supplied lengths and strengths and refuses bad input before
 * an object exists. The helpers hold the range rules and throw std::invalid_argument, while the
 * private constructor checks nothing and relies on the factories having done so. The waveform
 * factory without amplitudes fills in a pattern and hands over to the one with amplitudes, so the
 * waveform checks live in one place.
 */
#include "platform/device/VibrationEffect.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quorlan::Tapstride::Platform {

namespace {

// The default is -1, below both ranges, so it has to be accepted before the range test. Zero
// passes only where a pause makes sense, as a waveform step; a one-shot starts at 1.
bool PlayableAmplitude(std::int32_t amplitude, bool pauseAllowed) {
    if (amplitude == VibrationEffect::DefaultAmplitude) return true;
    return amplitude >= (pauseAllowed ? 0 : 1) && amplitude <= VibrationEffect::MaxAmplitude;
}

void CheckTimings(const std::vector<std::int64_t>& timings) {
    if (timings.empty()) throw std::invalid_argument("a vibration waveform needs at least one timing");
    if (std::any_of(timings.begin(), timings.end(), [](std::int64_t t) { return t < 0; })) {
        throw std::invalid_argument("a vibration waveform's timings must not be negative");
    }
    // Single zero timings are fine, such as {0, 200} to start without a pause; only a waveform of
    // no length at all is refused.
    if (std::all_of(timings.begin(), timings.end(), [](std::int64_t t) { return t == 0; })) {
        throw std::invalid_argument("a vibration waveform needs at least one timing above 0");
    }
}

void CheckRepeat(std::int32_t repeat, std::size_t count) {
    // The cast comes after the sign test because -1 as a size_t would be huge. With 4 timings, -1
    // to 3 pass, while -2 and 4 throw.
    if (repeat < -1 || (repeat >= 0 && static_cast<std::size_t>(repeat) >= count)) {
        throw std::invalid_argument("a vibration waveform's repeat index " + std::to_string(repeat) +
                                    " is outside its " + std::to_string(count) + " timings");
    }
}

} // namespace

VibrationEffect::VibrationEffect(std::vector<Step> effectSteps, int repeatFrom)
    : steps(std::move(effectSteps)), repeat(repeatFrom) {}

VibrationEffect VibrationEffect::CreateOneShot(std::int64_t milliseconds, std::int32_t amplitude) {
    if (milliseconds <= 0) throw std::invalid_argument("a vibration must last longer than 0 milliseconds");
    if (!PlayableAmplitude(amplitude, false)) {
        throw std::invalid_argument("a vibration's amplitude must be 1 to 255 or the default, not " +
                                    std::to_string(amplitude));
    }
    return VibrationEffect({{std::chrono::milliseconds(milliseconds), amplitude}}, -1);
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<std::int64_t> timings, std::int32_t repeat) {
    // Even positions stay 0 and odd ones get the default: timings {100, 200, 50} give amplitudes
    // {0, -1, 0}.
    std::vector<std::int32_t> amplitudes(timings.size(), 0);
    for (std::size_t i = 1; i < amplitudes.size(); i += 2)
        amplitudes[i] = DefaultAmplitude;
    return CreateWaveform(std::move(timings), std::move(amplitudes), repeat);
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<std::int64_t> timings, std::vector<std::int32_t> amplitudes,
                                                std::int32_t repeat) {
    CheckTimings(timings);
    if (amplitudes.size() != timings.size()) {
        throw std::invalid_argument("a vibration waveform needs one amplitude per timing");
    }
    if (!std::all_of(amplitudes.begin(), amplitudes.end(), [](std::int32_t a) { return PlayableAmplitude(a, true); })) {
        throw std::invalid_argument("a vibration waveform's amplitudes must be 0 to 255 or the default");
    }
    CheckRepeat(repeat, timings.size());
    std::vector<Step> steps;
    steps.reserve(timings.size());
    for (std::size_t i = 0; i < timings.size(); ++i) {
        steps.push_back({std::chrono::milliseconds(timings[i]), amplitudes[i]});
    }
    return VibrationEffect(std::move(steps), repeat);
}

} // namespace Quorlan::Tapstride::Platform
