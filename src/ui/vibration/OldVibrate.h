#pragma once

#include <chrono>

#include "platform/device/IDevice.h"
#include "ui/vibration/IVibrateSystem.h"
#include "ui/vibration/VibratorFailures.h"

namespace Quorlan::Tapstride::Helpers {

/// The vibrator of older phones (below OS level 26): a plain vibration of a length, at the vibrator's own
/// strength. A failing vibrator is caught and logged once, as on newer phones: a tap must not fail because
/// the phone would not buzz.
class OldVibrate final : public IVibrateSystem {
public:
    static constexpr std::chrono::milliseconds ShortDuration{10};

    /// `device` outlives this back end.
    explicit OldVibrate(Platform::IDevice& device) : vibrator(device) {}

    void Short() override {
        failures.Guard([this] { vibrator.Vibrate(ShortDuration); });
    }

    [[nodiscard]] const VibratorFailures& Failures() const { return failures; }

private:
    Platform::IDevice& vibrator;
    VibratorFailures failures;
};

} // namespace Quorlan::Tapstride::Helpers
