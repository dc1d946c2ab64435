/*
 * Exercises the SDL audio device with small generated WAV files and no sound card. The fixture
 * writes a short and a long silent clip; a test opens a device, loads clips into ids, plays them
 * as voices and asks about those voices. An id of 0 stands for a clip or voice that could not be
 * made. The driver is chosen through an environment variable, so it must be set before the device
 * is opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>

#include "backends/sdl/SdlAudioDevice.h"
#include "backends/sdl/SdlLibraries.h"
#include "engine/audio/SilentAudioDevice.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

/// A mono 16-bit PCM WAV of silence, `milliseconds` long.
std::filesystem::path WriteWav(const std::filesystem::path& file, int milliseconds) {
    constexpr std::uint32_t Rate = 22050;
    // 40 ms gives 22050 x 40 / 1000 = 882 samples, or 1764 bytes. The product is formed in 32 bits
    // before the division, so lengths above 194783 ms would wrap.
    std::uint32_t samples = Rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Values are written in the host's byte order, which matches the format's little-endian fields
    // on little-endian machines.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, so the 40
    // ms clip gives 1800.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(Rate);
    // Bytes per second: one channel of 2-byte samples. The next two fields repeat that sample
    // size, in bytes and then in bits.
    u32(Rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    return file;
}

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        shortClip = WriteWav(folder / "tap.wav", 40);
        longClip = WriteWav(folder / "music.wav", 2000);
    }

    // Declared first and so destroyed last, after the other members; the devices are local to the
    // test bodies and are gone before that.
    SdlLibraries libraries;
    Testing::LogCapture log;
    Testing::TemporaryFolder folder;
    std::filesystem::path shortClip;
    std::filesystem::path longClip;
};

/// The mixer on SDL's dummy driver: mixes in real time with no sound card, so voices end as they would.
std::unique_ptr<Engine::IAudioDevice> OpenDummyMixer() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    return SdlAudioDevice::Open();
}

TEST_F(AudioDeviceTest, MixerVoicesPlayEndAndStop) {
    auto device = OpenDummyMixer();
    // Open can also hand back a SilentAudioDevice, so the cast proves that the real mixer is being
    // tested.
    ASSERT_NE(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr) << "the dummy driver should open";

    Engine::AudioClipId tap = device->LoadClip(shortClip);
    Engine::AudioClipId music = device->LoadClip(longClip);
    ASSERT_NE(tap, 0u);
    ASSERT_NE(music, 0u);

    Engine::AudioVoiceId once = device->Play(tap, 1, false);
    // Looping keeps this voice playing however long the wait below takes.
    Engine::AudioVoiceId looping = device->Play(music, 0.5f, true);
    EXPECT_NE(once, looping);
    EXPECT_TRUE(device->IsPlaying(looping));

    // Polling ends soon after the sound does, and the 5 second limit turns a voice that never ends
    // into a failure instead of a hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device->IsPlaying(once) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(device->IsPlaying(once)) << "a 40 ms sound should have ended";
    EXPECT_TRUE(device->IsPlaying(looping));

    // A new sound may take the ended voice's channel; stopping the old voice must not touch it.
    Engine::AudioVoiceId next = device->Play(tap, 1, true);
    device->Stop(once);
    EXPECT_TRUE(device->IsPlaying(next));

    device->Stop(looping);
    EXPECT_FALSE(device->IsPlaying(looping));
    device->SetMasterVolume(0.25f);
    device->SetVolume(looping, 1); // harmless on an ended voice
}

TEST_F(AudioDeviceTest, BadClipsAndVoicesAreRefusedHarmlessly) {
    auto device = OpenDummyMixer();
    EXPECT_EQ(device->LoadClip(folder / "missing.wav"), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("missing.wav: no such file"));
    std::filesystem::path garbage = folder / "garbage.wav";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(garbage) << "not a sound";
    EXPECT_EQ(device->LoadClip(garbage), 0u);
    EXPECT_TRUE(log.Contains("garbage.wav"));

    EXPECT_EQ(device->Play(0, 1, false), 0u);
    // No clip has loaded in this test, so 99 cannot be a known id.
    EXPECT_EQ(device->Play(99, 1, false), 0u);
    EXPECT_FALSE(device->IsPlaying(0));
    EXPECT_FALSE(device->IsPlaying(12345));
    device->Stop(12345);
}

TEST_F(AudioDeviceTest, WithoutASoundDeviceTheGameRunsSilentlyAfterOneWarning) {
    // SDL knows no driver of this name, so opening fails and the silent device takes over.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto device = SdlAudioDevice::Open();
    // The variable belongs to the whole process, so it is set back before any check can end the
    // test early.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(dynamic_cast<Engine::SilentAudioDevice*>(device.get()), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("No sound"));
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
