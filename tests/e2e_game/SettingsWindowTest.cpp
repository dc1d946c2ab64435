#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "GameSession.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "platform/FakeServices.h"
#include "platform/device/FakeDevice.h"
#include "platform/url/FakeUrlOpener.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Testing {
namespace {

// The switches flip their setting through the registry, their labels follow, and the volume slider sets the
// master volume where it is pressed; a tap on the sneaker is felt while vibration is on, and not once it is
// switched off. Music switched off at launch is heard once switched on.
TEST(SettingsWindow, SwitchesFlipTheirSettingsAndTheSliderSetsTheMasterVolume) {
    GameSession game;
    Platform::FakeDevice& phone = *game.run().fakeServices()->Device;
    phone.HasVibrator(true);
    game.Run(PastTheFirstWindows);
    game.Run("dump convar vibration_enabled\ntap CanvasMain/Sneaker\nframes 2\n");
    ASSERT_EQ(phone.Vibrations().size(), 1u);
    EXPECT_EQ(phone.Vibrations()[0].Steps[0].Duration, std::chrono::milliseconds(10));
    game.Run("tap CanvasMain/Toolbar/Settings/Button\nseconds 0.5\n"
             "expect text CanvasMain/Settings/Panel/Music/Label \"Music on\"\n"
             "tap CanvasMain/Settings/Panel/Music\ntap CanvasMain/Settings/Panel/Sound\n"
             "tap CanvasMain/Settings/Panel/Vibration\n"
             "expect convar music_enabled false\nexpect convar sound_enabled false\n"
             "expect convar vibration_enabled false\n"
             "expect text CanvasMain/Settings/Panel/Music/Label \"Music off\"\n"
             "expect text CanvasMain/Settings/Panel/Sound/Label \"Sound off\"\n"
             // A quarter along the 400-unit track, whose centre is the canvas's middle column.
             "tap 220 574\n");
    EXPECT_NEAR(Engine::AudioListener::volume(), 0.25f, 0.03f);
    game.Run("dump convar vibration_enabled\ntap CanvasMain/Settings/Panel/Close\nseconds 0.5\n"
             "tap CanvasMain/Sneaker\nframes 2\nexpect convar total_click 2\n");
    EXPECT_EQ(phone.Vibrations().size(), 1u);
    EXPECT_EQ(game.Output(), "convar vibration_enabled True\nconvar vibration_enabled False\n");
}

// The two buttons that lead out of the game: the store page to rate it, and the privacy policy.
TEST(SettingsWindow, RateUsOpensTheStorePageAndThePolicyItsPage) {
    GameSession game;
    game.Run(PastTheFirstWindows);
    game.Run("tap CanvasMain/Toolbar/Settings/Button\nseconds 0.5\ntap CanvasMain/Settings/Panel/Rate\n"
             "tap CanvasMain/Settings/Panel/Policy\n");
    EXPECT_EQ(game.run().fakeServices()->UrlOpener->Opened(),
              (std::vector<std::string>{"market://details?id=com.tapstride.game", "https://tapstride.example/privacy"}));
}

TEST(SettingsWindow, MusicOffAtLaunchStartsWhenSwitchedOn) {
    TemporaryFolder folder{"tapstride-e2e-settings"};
    {
        GameSession first(folder.path());
        first.Run(PastTheFirstWindows);
        first.Run("tap CanvasMain/Toolbar/Settings/Button\nseconds 0.5\ntap CanvasMain/Settings/Panel/Music\n"
                  "tap CanvasMain/Settings/Panel/Vibration\nfocus lost\n");
    }
    GameSession later(folder.path());
    later.Run("seconds 3.8\ntap CanvasMain/DailyReward/Panel/Claim\nseconds 1\nexpect convar music_enabled false\n"
              "expect convar vibration_enabled false\n");
    Engine::GameObject* music = GameSession::Find("Audio/Music");
    ASSERT_NE(music, nullptr);
    auto* source = music->GetComponent<Engine::AudioSource>();
    EXPECT_FALSE(source->enabled());
    later.Run("tap CanvasMain/Toolbar/Settings/Button\nseconds 0.5\ntap CanvasMain/Settings/Panel/Music\n");
    EXPECT_TRUE(source->enabled());
    EXPECT_GT(source->volume(), 0);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
