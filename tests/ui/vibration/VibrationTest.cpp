#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/GameSession.h"
#include "config/Settings.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "platform/device/FakeDevice.h"
#include "platform/device/VibrationEffect.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "ui/vibration/NewVibrate.h"
#include "ui/vibration/Vibration.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using namespace std::chrono_literals;
using Helpers::NewVibrate;
using Helpers::Vibration;
using Platform::FakeDevice;
using Platform::VibrationEffect;
using Played = FakeDevice::Played;

/// One launch of the game on a phone of the given OS level with a vibrator: fresh fake services, a session
/// with the registry's defaults, and nothing chosen yet.
class Launch {
public:
    explicit Launch(int apiLevel, bool amplitudeControl = true)
        : fakes(Platform::InstallFakeServices(folder.path())), device(*fakes.Device) {
        device.OsApiLevel(apiLevel);
        device.HasVibrator(true);
        device.HasAmplitudeControl(amplitudeControl);
        session.emplace();
        Config::Settings::Instance().LoadDefaults();
    }
    ~Launch() {
        // As in the game: the session, whose back end holds on to the device, goes before the services.
        session.reset();
        Platform::Services::Current().Reset();
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

private:
    TemporaryFolder folder{"tapstride-vibration"};
    Platform::FakeServices fakes;

public:
    FakeDevice& device;

private:
    std::optional<Config::GameSession> session;
};

struct LevelCase {
    int apiLevel;
    bool amplitudeControl;
    Played expected;
    std::vector<VibrationEffect::Step> steps;
};

// Older phones get the plain 10 ms vibration, newer ones a 10 ms effect at the default strength, and newer
// ones whose vibrator takes no strength the engine's default vibration.
TEST(ShortVibration, FollowsTheOsLevelAndTheVibrator) {
    const LevelCase cases[] = {
        {0, true, Played::Plain, {{10ms, VibrationEffect::DefaultAmplitude}}},
        {25, true, Played::Plain, {{10ms, VibrationEffect::DefaultAmplitude}}},
        {26, true, Played::Effect, {{10ms, VibrationEffect::DefaultAmplitude}}},
        {33, true, Played::Effect, {{10ms, VibrationEffect::DefaultAmplitude}}},
        {26, false, Played::Default, {}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.apiLevel) + (c.amplitudeControl ? "" : " without amplitude"));
        Launch phone(c.apiLevel, c.amplitudeControl);
        Vibration::Short();
        ASSERT_EQ(phone.device.Vibrations().size(), 1u);
        EXPECT_EQ(phone.device.Vibrations()[0].Kind, c.expected);
        EXPECT_EQ(phone.device.Vibrations()[0].Steps, c.steps);
    }
}

TEST(ShortVibration, SwitchedOffDoesNothingAtAnyLevel) {
    for (int level : {0, 25, 26, 30}) {
        Launch phone(level);
        Config::Settings::Instance().setValue("vibration_enabled", Config::Value{false});
        Vibration::Short();
        EXPECT_TRUE(phone.device.Vibrations().empty()) << "level " << level;
        Config::Settings::Instance().setValue("vibration_enabled", Config::Value{true});
        Vibration::Short();
        EXPECT_EQ(phone.device.Vibrations().size(), 1u) << "level " << level;
    }
}

// A vibrator that throws on every call reaches neither the caller nor the log more than once, on either
// back end.
TEST(ShortVibration, AFailingVibratorIsLoggedOnceAndNeverEscapes) {
    for (int level : {25, 26}) {
        Launch phone(level);
        phone.device.FailWith("vibrator service gone");
        LogCapture log;
        for (int tap = 0; tap < 3; ++tap)
            EXPECT_NO_THROW(Vibration::Short()) << "level " << level;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "level " << level;
        EXPECT_TRUE(log.Contains("vibrator service gone"));
    }
}

TEST(NewVibrate, PlaysWaveformsAndLetsTheirErrorsOut) {
    FakeDevice device;
    device.HasVibrator(true);
    device.HasAmplitudeControl(true);
    NewVibrate vibrate(device);
    vibrate.CreateWaveform({0, 30, 20, 30}, -1);
    vibrate.CreateWaveform({40, 60}, {128, 0}, 0);
    ASSERT_EQ(device.Vibrations().size(), 2u);
    const std::vector<VibrationEffect::Step> alternating = {
        {0ms, 0}, {30ms, VibrationEffect::DefaultAmplitude}, {20ms, 0}, {30ms, VibrationEffect::DefaultAmplitude}};
    EXPECT_EQ(device.Vibrations()[0].Steps, alternating);
    EXPECT_EQ(device.Vibrations()[1].Steps, (std::vector<VibrationEffect::Step>{{40ms, 128}, {60ms, 0}}));
    EXPECT_EQ(device.Vibrations()[1].Repeat, 0);

    // Only the short vibration is guarded; the rest tell their caller.
    EXPECT_THROW(vibrate.CreateOneShot(10, 256), std::invalid_argument);
    EXPECT_THROW(vibrate.Vibrate(0), std::invalid_argument);
    device.HasAmplitudeControl(false);
    vibrate.CreateWaveform({10, 10}, 5); // no effect is built without amplitude control
    EXPECT_EQ(device.Vibrations().back().Kind, Played::Default);
    vibrate.Cancel();
    EXPECT_EQ(device.CancelCount(), 1);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
