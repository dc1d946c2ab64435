#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/IDevice.h"
#include "platform/device/VibrationEffect.h"

namespace Quorlan::Tapstride::Platform {

/// A device chosen by the test: identifier, API level and vibrator are set by hand, and
/// vibrations are recorded (a plain one as a one-step effect at the default amplitude). A vibrator
/// told to fail throws std::runtime_error from every vibration.
class FakeDevice final : public IDevice {
public:
    enum class Played { Plain, Effect, Default };
    struct Vibration {
        Played Kind;
        /// The plain vibration's length as its one step; empty for the default vibration.
        std::vector<VibrationEffect::Step> Steps;
        int Repeat = -1;
    };

    [[nodiscard]] std::string UniqueIdentifier() const override { return identifier; }
    [[nodiscard]] int OsApiLevel() const override { return apiLevel; }
    [[nodiscard]] bool HasVibrator() const override { return hasVibrator; }
    [[nodiscard]] bool HasAmplitudeControl() const override { return hasAmplitudeControl; }
    void Vibrate(std::chrono::milliseconds duration) override {
        if (Plays()) vibrations.push_back({Played::Plain, {{duration, VibrationEffect::DefaultAmplitude}}});
    }
    void Vibrate(const VibrationEffect& effect) override {
        if (Plays()) vibrations.push_back({Played::Effect, effect.Steps(), effect.Repeat()});
    }
    void DefaultVibration() override {
        if (Plays()) vibrations.push_back({Played::Default, {}});
    }
    void Cancel() override { ++cancelCount; }

    void UniqueIdentifier(std::string value) { identifier = std::move(value); }
    void OsApiLevel(int value) { apiLevel = value; }
    void HasVibrator(bool value) { hasVibrator = value; }
    void HasAmplitudeControl(bool value) { hasAmplitudeControl = value; }
    /// Every vibration from now on throws with this message; empty to stop failing.
    void FailWith(std::string message) { failure = std::move(message); }

    [[nodiscard]] const std::vector<Vibration>& Vibrations() const { return vibrations; }
    [[nodiscard]] int CancelCount() const { return cancelCount; }

private:
    // Decided before anything is recorded, so that a device without a vibrator costs a tap nothing.
    [[nodiscard]] bool Plays() const {
        if (!failure.empty()) throw std::runtime_error(failure);
        return hasVibrator;
    }

    std::string identifier = "test-device";
    int apiLevel = 0;
    bool hasVibrator = false;
    bool hasAmplitudeControl = false;
    std::string failure;
    std::vector<Vibration> vibrations;
    int cancelCount = 0;
};

} // namespace Quorlan::Tapstride::Platform
