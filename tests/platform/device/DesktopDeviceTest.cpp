/*
 * Checks the desktop device's two jobs: making an identifier from a key and the machine's id file,
 * and passing vibrations on to the engine's haptic output. The fixture writes its own id file, so
 * the tests do not depend on the machine they run on. The haptic output is shared by the whole
 * process; with none installed vibrations do nothing, so the test that installs one removes it
 * again.
 */
#include "platform/device/DesktopDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/haptics/HapticOutput.h"
#include "platform/PlatformFolder.h"
#include "platform/device/VibrationEffect.h"

namespace Quorlan::Tapstride::Platform {
namespace {

using Testing::PlatformFolder;

class DesktopDeviceTest : public PlatformFolder {
protected:
    void SetUp() override {
        PlatformFolder::SetUp();
        // The 16-digit pattern appears twice, so a search for one copy finds even half of the id
        // inside an identifier.
        WriteText(folder / "machine-id", "0123456789abcdef0123456789abcdef\n");
    }
    [[nodiscard]] DesktopDevice Device(std::string key = std::string(DesktopDevice::DefaultIdentifierKey)) const {
        // The first path does not exist, so these devices also have to pass over a missing file
        // and go on to the next.
        return DesktopDevice(std::move(key), {folder / "missing", folder / "machine-id"});
    }
};

TEST_F(DesktopDeviceTest, IdentifierIsAStableKeyedHashNotTheMachineId) {
    std::string id = Device().UniqueIdentifier();
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device().UniqueIdentifier(), id) << "stable across launches";

    DesktopDevice rekeyed = Device("another game");
    EXPECT_NE(rekeyed.UniqueIdentifier(), id);
    // Putting the default key back restores the first identifier, so the result follows the
    // current key and not the one given at construction.
    rekeyed.IdentifierKey(std::string(DesktopDevice::DefaultIdentifierKey));
    EXPECT_EQ(rekeyed.UniqueIdentifier(), id);
}

TEST_F(DesktopDeviceTest, FollowsTheMachineAndFallsBackToTheHostName) {
    // Each call to `Device` builds a new object, which reads the id file as it is at that moment.
    std::string before = Device().UniqueIdentifier();
    WriteText(folder / "machine-id", "fedcba9876543210fedcba9876543210\n");
    EXPECT_NE(Device().UniqueIdentifier(), before);

    // With no id file left the identifier comes from the host name. It keeps its length of 64, and
    // the log says so.
    DesktopDevice noMachineId("key", {folder / "missing"});
    EXPECT_EQ(noMachineId.UniqueIdentifier().size(), 64u);
    EXPECT_TRUE(log.Contains("host name"));
}

TEST_F(DesktopDeviceTest, RefusesAnEmptyKeyAndHasNoVibratorHeadless) {
    EXPECT_THROW(Device(""), std::invalid_argument);
    DesktopDevice device = Device();
    EXPECT_THROW(device.IdentifierKey(""), std::invalid_argument);
    EXPECT_FALSE(device.HasVibrator());
    EXPECT_FALSE(device.HasAmplitudeControl());
    EXPECT_EQ(device.OsApiLevel(), 0);
    device.Vibrate(std::chrono::milliseconds(10)); // nothing to shake, and nothing to say about it
    device.DefaultVibration();
    EXPECT_TRUE(log.Lines().empty());
}

/// Records what it is asked to shake.
class RecordingHaptics final : public Engine::IHapticDevice {
public:
    struct Rumbled {
        std::chrono::milliseconds duration;
        float strength;
    };
    // Tests flip this to imitate a controller being plugged in or removed.
    bool connected = true;
    std::vector<Rumbled> rumbles;
    int stops = 0;
    [[nodiscard]] bool CanRumble() const override { return connected; }
    void Rumble(std::chrono::milliseconds duration, float strength) override {
        rumbles.push_back({duration, strength});
    }
    void Stop() override { ++stops; }
};

// In a window the vibrator is the engine's haptic device: plain vibrations at a middling strength, effects
// as their first pulse at their own strength, the default vibration as the engine's.
TEST_F(DesktopDeviceTest, VibratesThroughTheEnginesHapticDevice) {
    auto owned = std::make_unique<RecordingHaptics>();
    // Ownership moves to the haptic output on the next line. The reference stays good because the
    // object itself does not move, but it must not be used after `InstallNone`.
    RecordingHaptics& haptics = *owned;
    Engine::HapticOutput::Install(std::move(owned));
    DesktopDevice device = Device();
    EXPECT_TRUE(device.HasVibrator());
    EXPECT_TRUE(device.HasAmplitudeControl());

    using std::chrono::milliseconds;
    device.Vibrate(milliseconds(10));
    // The first entry lasts 0 ms and is silent, so the first pulse is the 30 ms one at 51 of 255,
    // a strength of 0.2. The later 50 ms pulse is not played.
    device.Vibrate(VibrationEffect::CreateWaveform({0, 30, 20, 50}, {0, 51, 0, 255}, -1));
    // The default amplitude carries no strength of its own, so the plain one is used.
    device.Vibrate(VibrationEffect::CreateOneShot(25, VibrationEffect::DefaultAmplitude));
    device.DefaultVibration();
    device.Cancel();
    ASSERT_EQ(haptics.rumbles.size(), 4u);
    EXPECT_EQ(haptics.rumbles[0].duration, milliseconds(10));
    EXPECT_FLOAT_EQ(haptics.rumbles[0].strength, DesktopDevice::PlainStrength);
    EXPECT_EQ(haptics.rumbles[1].duration, milliseconds(30));
    EXPECT_FLOAT_EQ(haptics.rumbles[1].strength, 0.2f);
    EXPECT_FLOAT_EQ(haptics.rumbles[2].strength, DesktopDevice::PlainStrength);
    EXPECT_EQ(haptics.rumbles[3].duration, Engine::HapticOutput::DefaultVibrationDuration);
    EXPECT_EQ(haptics.stops, 1);

    haptics.connected = false; // the controller was unplugged
    // The connection is asked for anew, so the answer changes without building another device.
    EXPECT_FALSE(device.HasVibrator());
    // Leaves the process without a haptic device, as the headless test needs.
    Engine::HapticOutput::InstallNone();
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
