#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/IDevice.h"

namespace Quorlan::Tapstride::Platform {

/// A device chosen by the test: identifier, API level and vibrator are set by hand, and
/// vibrations are recorded.
class FakeDevice final : public IDevice {
public:
    struct Vibration {
        std::chrono::milliseconds Duration;
        int Amplitude;
    };

    [[nodiscard]] std::string UniqueIdentifier() const override { return identifier; }
    [[nodiscard]] int OsApiLevel() const override { return apiLevel; }
    [[nodiscard]] bool HasVibrator() const override { return hasVibrator; }
    [[nodiscard]] bool HasAmplitudeControl() const override { return hasAmplitudeControl; }
    void Vibrate(std::chrono::milliseconds duration, int amplitude) override {
        if (hasVibrator) vibrations.push_back({duration, amplitude});
    }
    void Cancel() override { ++cancelCount; }

    void UniqueIdentifier(std::string value) { identifier = std::move(value); }
    void OsApiLevel(int value) { apiLevel = value; }
    void HasVibrator(bool value) { hasVibrator = value; }
    void HasAmplitudeControl(bool value) { hasAmplitudeControl = value; }

    [[nodiscard]] const std::vector<Vibration>& Vibrations() const { return vibrations; }
    [[nodiscard]] int CancelCount() const { return cancelCount; }

private:
    std::string identifier = "test-device";
    int apiLevel = 0;
    bool hasVibrator = false;
    bool hasAmplitudeControl = false;
    std::vector<Vibration> vibrations;
    int cancelCount = 0;
};

} // namespace Quorlan::Tapstride::Platform
