/*
 * Turns each kind of vibration into an effect factory and its arguments, and hands both to
 * CreateVibrationEffect, which checks for amplitude control before building anything. Short runs
 * inside the failure guard; the other methods let errors reach the caller.
 */
#include "ui/vibration/NewVibrate.h"

#include <utility>

namespace Quorlan::Tapstride::Helpers {

namespace {
using OneShotFactory = Platform::VibrationEffect (*)(std::int64_t, std::int32_t);
using WaveformFactory = Platform::VibrationEffect (*)(std::vector<std::int64_t>, std::int32_t);
using ShapedWaveformFactory = Platform::VibrationEffect (*)(std::vector<std::int64_t>, std::vector<std::int32_t>,
                                                            std::int32_t);
} // namespace

void NewVibrate::Short() {
    failures.Guard([this] { Vibrate(ShortMilliseconds); });
}

void NewVibrate::Vibrate(std::int64_t milliseconds) {
    CreateOneShot(milliseconds, defaultAmplitude);
}

void NewVibrate::CreateOneShot(std::int64_t milliseconds, std::int32_t amplitude) {
    CreateVibrationEffect(static_cast<OneShotFactory>(&Platform::VibrationEffect::CreateOneShot), milliseconds,
                          amplitude);
}

void NewVibrate::CreateWaveform(std::vector<std::int64_t> timings, std::int32_t repeat) {
    // The factory name is overloaded, so the cast selects the version without amplitudes; the
    // template could not deduce Args from the bare name. The timings are moved because this method
    // owns its copy.
    CreateVibrationEffect(static_cast<WaveformFactory>(&Platform::VibrationEffect::CreateWaveform), std::move(timings),
                          repeat);
}

void NewVibrate::CreateWaveform(std::vector<std::int64_t> timings, std::vector<std::int32_t> amplitudes,
                                std::int32_t repeat) {
    CreateVibrationEffect(static_cast<ShapedWaveformFactory>(&Platform::VibrationEffect::CreateWaveform),
                          std::move(timings), std::move(amplitudes), repeat);
}

} // namespace Quorlan::Tapstride::Helpers
