#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/device/IDevice.h"
#include "platform/device/VibrationEffect.h"
#include "ui/vibration/IVibrateSystem.h"
#include "ui/vibration/VibratorFailures.h"

namespace Quorlan::Tapstride::Helpers {

/// The vibrator of newer phones (OS level 26 on), which plays effects at a chosen strength. Where the
/// vibrator has no amplitude control, every effect becomes the engine's default vibration instead. A short
/// vibration never lets an error out: the first is logged, the rest are not.
class NewVibrate final : public IVibrateSystem {
public:
    /// The strength the vibrator picks for itself.
    static constexpr int defaultAmplitude = Platform::VibrationEffect::DefaultAmplitude;
    static constexpr std::int64_t ShortMilliseconds = 10;

    /// `device` outlives this back end.
    explicit NewVibrate(Platform::IDevice& device) : vibrator(device) {}

    /// Vibrate(10).
    void Short() override;
    /// A one-shot of `milliseconds` at the default amplitude.
    void Vibrate(std::int64_t milliseconds);
    void CreateOneShot(std::int64_t milliseconds, std::int32_t amplitude);
    void CreateWaveform(std::vector<std::int64_t> timings, std::int32_t repeat);
    void CreateWaveform(std::vector<std::int64_t> timings, std::vector<std::int32_t> amplitudes, std::int32_t repeat);

    /// Builds the effect with `function` from `args` and plays it; without amplitude control the engine's
    /// default vibration plays instead and `function` is not called. Errors (an effect the factory refuses,
    /// a failing vibrator) reach the caller.
    template <class... Args>
    void CreateVibrationEffect(Platform::VibrationEffect (*function)(Args...), std::type_identity_t<Args>... args) {
        if (!HasAmplituideControl()) {
            vibrator.DefaultVibration();
            return;
        }
        vibrator.Vibrate(function(std::move(args)...));
    }

    [[nodiscard]] bool HasVibrator() const { return vibrator.HasVibrator(); }
    [[nodiscard]] bool HasAmplituideControl() const { return vibrator.HasAmplitudeControl(); }
    void Cancel() { vibrator.Cancel(); }
    /// This back end speaks the phone vibrator's language, whatever answers it.
    [[nodiscard]] static constexpr bool isAndroid() { return true; }

    [[nodiscard]] const VibratorFailures& Failures() const { return failures; }

private:
    Platform::IDevice& vibrator;
    VibratorFailures failures;
};

} // namespace Quorlan::Tapstride::Helpers
