/*
 * Checks when an AudioSource starts, stops and changes sound, using a device that records requests
 * instead of playing them. A source reaches the device through AudioOutput, and the master volume
 * set on AudioListener is passed on to whichever device is installed. Both are shared by the whole
 * process, so the fixture installs its own device and resets them afterwards.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/physics/LiveScene.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Engine {

using Tapstride::Testing::LogCapture;
namespace {

/// Remembers what it was asked to do; voices play until stopped.
class RecordingAudioDevice final : public IAudioDevice {
public:
    struct Voice {
        AudioClipId clip;
        float volume;
        bool loop;
        bool playing;
    };
    std::map<AudioVoiceId, Voice> voices;
    std::map<std::filesystem::path, AudioClipId> loads;
    // Starts at a value outside the volume range, so it is clear whether a master volume was ever
    // passed on.
    float master = -1;

    AudioClipId LoadClip(const std::filesystem::path& file) override {
        auto id = static_cast<AudioClipId>(loads.size() + 1);
        // For a file seen before, emplace keeps the existing entry, and the id from its first load
        // is returned.
        return loads.emplace(file, id).first->second;
    }
    AudioVoiceId Play(AudioClipId clip, float volume, bool loop) override {
        // Stopped voices stay in the map, so the size plus one is a fresh id and ids follow the
        // order of the Play calls: the tests read voices 1 and 2 that way.
        AudioVoiceId id = voices.size() + 1;
        voices[id] = {clip, volume, loop, true};
        return id;
    }
    // Stopping or adjusting a voice this device never issued throws through at, whereas IsPlaying
    // answers false for one.
    void Stop(AudioVoiceId voice) override { voices.at(voice).playing = false; }
    void SetVolume(AudioVoiceId voice, float volume) override { voices.at(voice).volume = volume; }
    bool IsPlaying(AudioVoiceId voice) const override {
        auto found = voices.find(voice);
        return found != voices.end() && found->second.playing;
    }
    void SetMasterVolume(float volume) override { master = volume; }
};

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto owned = std::make_unique<RecordingAudioDevice>();
        // The raw pointer is taken before ownership moves to AudioOutput, and is meant for use
        // only while that device is installed.
        device = owned.get();
        AudioOutput::Install(std::move(owned));
    }
    // Undoes the shared state so that a later test does not inherit this device or its volume. The
    // scene is a member, so it is still alive while this body runs.
    ~AudioSourceTest() override {
        AudioOutput::InstallSilent();
        AudioListener::volume(1);
    }
    AudioSource& Source(bool playOnAwake) {
        GameObject& object = live.Create("Music");
        // The object stays inactive during setup, so that activation finds the clip, loop flag and
        // volume already set and play-on-awake acts on them.
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        source.clip(&music);
        source.loop(true);
        source.volume(0.8F);
        source.playOnAwake(playOnAwake);
        object.SetActive(true);
        return source;
    }

    Testing::LiveScene live;
    RecordingAudioDevice* device = nullptr;
    AudioClip music{"sounds/music.ogg", "/assets/sounds/music.ogg"};
};

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsWhenDisabledOrDeactivated) {
    AudioSource& source = Source(true);
    ASSERT_EQ(device->voices.size(), 1U);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(device->voices[1].volume, 0.8F);
    EXPECT_TRUE(device->voices[1].loop);
    EXPECT_EQ(device->loads.size(), 1U);

    source.volume(0); // the switch for music turned off: silent at once, still playing
    EXPECT_FLOAT_EQ(device->voices[1].volume, 0);
    source.enabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.enabled(true);
    EXPECT_TRUE(source.isPlaying()) << "play-on-awake starts it again";
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device->loads.size(), 1U) << "the clip is loaded once per device";
}

TEST_F(AudioSourceTest, PlayRestartsAndADisabledSourceDoesNotPlay) {
    AudioSource& source = Source(false);
    EXPECT_TRUE(device->voices.empty());
    source.Play();
    source.Play();
    // The second Play stops voice 1 and opens voice 2 rather than reusing the first.
    EXPECT_FALSE(device->voices[1].playing) << "the previous sound stops";
    EXPECT_TRUE(device->voices[2].playing);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.enabled(false);
    LogCapture log;
    source.Play();
    // A refused Play asks for no new voice and leaves one warning, so the count remains 2.
    EXPECT_EQ(device->voices.size(), 2U);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1U);
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedAndFollowsToANewDevice) {
    AudioListener::volume(1.5F);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    AudioListener::volume(0.25F);
    EXPECT_FLOAT_EQ(device->master, 0.25F);

    AudioSource& source = Source(true);
    auto replacement = std::make_unique<RecordingAudioDevice>();
    RecordingAudioDevice* second = replacement.get();
    AudioOutput::Install(std::move(replacement));
    // The fixture pointer has to follow the installed device, because the earlier one has been
    // replaced.
    device = second;
    EXPECT_FLOAT_EQ(second->master, 0.25F);
    // The source was playing a moment ago, but the new device has issued no voices yet. It stays
    // quiet until Play is called again.
    EXPECT_FALSE(source.isPlaying()) << "the old device's voice is not the new one's";
    source.Play();
    EXPECT_EQ(second->loads.size(), 1U) << "the clip is loaded again on the new device";
    EXPECT_TRUE(source.isPlaying());
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
