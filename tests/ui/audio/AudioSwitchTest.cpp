/*
 * Checks that sounds follow their on/off settings, using a device that plays nothing and counts
 * how often a voice is started. The fixture installs this device, builds audio sources tied to a
 * named setting, and flips that setting while the tests read volume, enabled state and start
 * count. A source that is already running is muted through its volume, whereas one created while
 * its setting is off does not start until it is switched on. Button clicks go through one shared
 * source and obey the same setting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/Settings.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "ui/audio/AudioSourceController.h"
#include "ui/audio/ClickSound.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Helpers::Audio::AudioSourceController;
using Helpers::Audio::ClickSound;

/// Counts the sounds started; every voice plays until stopped.
class CountingAudioDevice final : public Engine::IAudioDevice {
public:
    int started = 0;
    Engine::AudioClipId LoadClip(const std::filesystem::path&) override { return 1; }
    // Voice ids come from the counter, so they start at 1 and are never repeated by one device.
    Engine::AudioVoiceId Play(Engine::AudioClipId, float, bool) override {
        return static_cast<Engine::AudioVoiceId>(++started);
    }
    void Stop(Engine::AudioVoiceId) override {}
    void SetVolume(Engine::AudioVoiceId, float) override {}
    [[nodiscard]] bool IsPlaying(Engine::AudioVoiceId) const override { return true; }
    void SetMasterVolume(float) override {}
};

class AudioSwitches : public GameFixture {
protected:
    // AudioOutput owns the device, and the raw pointer is kept only to read the counter. It is
    // valid until the destructor installs the silent output, which also keeps the counting device
    // from reaching later tests.
    AudioSwitches() {
        auto owned = std::make_unique<CountingAudioDevice>();
        device = owned.get();
        Engine::AudioOutput::Install(std::move(owned));
    }
    ~AudioSwitches() override { Engine::AudioOutput::InstallSilent(); }

    /// A source at `volume` following the switch `key`, as the scene builder sets one up.
    Engine::AudioSource& Switched(const char* key, float volume, bool music) {
        Engine::GameObject& object = Create(key);
        // Components are added while the object is inactive, so the controller does not look up
        // its setting before ConVarName is filled in and the source has its clip and volume.
        object.SetActive(false);
        auto& source = object.AddComponent<Engine::AudioSource>();
        source.clip(Engine::Resources::LoadAudioClip(music ? "sounds/music.wav" : "sounds/click.wav"));
        source.volume(volume);
        source.loop(music);
        source.playOnAwake(music);
        source.enabled(false); // the switch enables it, so music that is off never starts at all
        object.AddComponent<AudioSourceController>().ConVarName = key;
        object.SetActive(true);
        return source;
    }

    void Switch(const char* key, bool on) { settings.setValue(key, Config::Value{on}); }

    Config::Settings& settings = Config::Settings::Instance();
    CountingAudioDevice* device = nullptr;
};

// Switching off sets the volume to 0, so the original 0.6 has to be remembered elsewhere for the
// way back. A change to an unrelated setting must not touch it.
TEST_F(AudioSwitches, MusicFollowsItsSwitchBackToTheVolumeItStartedWith) {
    Engine::AudioSource& music = Switched("music_enabled", 0.6f, true);
    EXPECT_TRUE(music.enabled());
    EXPECT_TRUE(music.isPlaying());
    Switch("music_enabled", false);
    EXPECT_EQ(music.volume(), 0);
    Switch("music_enabled", true);
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
    Switch("sound_enabled", false); // another switch leaves it alone
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
}

TEST_F(AudioSwitches, ASourceWhoseSwitchIsOffAtCreationStaysSilentUntilSwitchedOn) {
    Switch("music_enabled", false);
    Engine::AudioSource& music = Switched("music_enabled", 0.5f, true);
    EXPECT_FALSE(music.enabled());
    // The count catches even a brief start at creation, which the enabled flag alone would not
    // show.
    EXPECT_EQ(device->started, 0);
    // Switched on later in the run, it is heard at the volume it was built with.
    Switch("music_enabled", true);
    EXPECT_TRUE(music.enabled());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume(), 0.5f);
    EXPECT_EQ(device->started, 1);
}

// The name is looked up when the object becomes active inside Switched, so the capture has to be
// open before that call.
TEST_F(AudioSwitches, AnUnknownSwitchFailsTheComponentWithTheRegistryError) {
    LogCapture log;
    Switched("no_such_switch", 1, false);
    EXPECT_TRUE(log.Contains("Not found ConVar : no_such_switch"));
}

TEST_F(AudioSwitches, ButtonsClickThroughTheSharedSourceUnlessSoundIsOff) {
    Engine::AudioSource& click = Switched("sound_enabled", 0.8f, false);
    Engine::GameObject& button = UIElement("Button", {100, 100, 64, 64});
    button.SetActive(false);
    button.AddComponent<Engine::Image>();
    button.AddComponent<Engine::Button>();
    button.AddComponent<ClickSound>().Source = &click;
    button.SetActive(true);

    Tap({132, 132});
    EXPECT_EQ(device->started, 1);
    Switch("sound_enabled", false);
    Tap({132, 132});
    // The muted click still starts a voice, so the count rises to 2 although nothing is heard.
    EXPECT_EQ(device->started, 2); // muted through its volume, as the switch does
    EXPECT_EQ(click.volume(), 0);

    // An inactive source is a different case from a muted one: the click must not start a voice at
    // all and must pass without a warning.
    click.gameObject().SetActive(false);
    LogCapture log;
    Tap({132, 132});
    EXPECT_EQ(device->started, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
