/*
 * Checks the tutorial hint and the two ConVars that steer it. TutorialConVars::Register has to run
 * before the hint is made, since the component looks its ConVars up on creation; one test leaves
 * it out to see that failure. A level change travels from "player_lvl" to the highest level and on
 * to the hint's listener, which switches the animator and the image. Owning a skin removes the
 * hint, and listener counts taken beforehand show whether it unsubscribed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "UIHelpersFixture.h"
#include "config/ConVar.h"
#include "config/Settings.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "ui/helpers/ShowTutorialAnim.h"
#include "ui/helpers/TutorialConVars.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Helpers::UI::TutorialConVars;

class ShowTutorialAnimTest : public UIHelpersFixture {
protected:
    static void Set(std::string_view key, std::int32_t value) { Config::Settings::Instance().setValue(key, value); }
    static std::int32_t Get(std::string_view key) { return Config::Settings::Instance().getInt(key); }
    static std::size_t Listeners(std::string_view key) {
        return Config::Settings::Instance().getConVar(key).OnValueChange.Count();
    }

    /// A hint element (animator and image) as a scene would make it, with the component added last.
    Engine::GameObject& Hint() {
        Engine::GameObject& hint = UIElement("Hint", {0, 0, 64, 96});
        animator = &hint.AddComponent<Engine::Animator>();
        image = &hint.AddComponent<Engine::Image>();
        // The component acts on the animator and the image as soon as it is added, before any
        // frame runs, so both must already be on the element.
        hint.AddComponent<ShowTutorialAnim>();
        return hint;
    }

    // Set by Hint() and null until then. The hint owns both components, so they must not be read
    // once it has been destroyed.
    Engine::Animator* animator = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(ShowTutorialAnimTest, HiddenUntilPastLevelThreeAndRemovedOnceASkinIsOwned) {
    TutorialConVars::Register();
    // Counted after Register and before Hint(), so the differences below come from the hint alone.
    const std::size_t skinsListeners = Listeners(TutorialConVars::OwnedSkins);
    const std::size_t levelListeners = Listeners(TutorialConVars::MaxLevel);
    Engine::GameObject& hint = Hint();
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(Listeners(TutorialConVars::OwnedSkins), skinsListeners + 1);
    EXPECT_EQ(Listeners(TutorialConVars::MaxLevel), levelListeners + 1);

    Set("player_lvl", 3);
    EXPECT_FALSE(image->enabled());
    // The whole chain runs inside this call: the level raises the highest level to 4, and the
    // hint's listener turns both components on without a frame. At 3 they stayed off, so the level
    // has to be greater than 3.
    Set("player_lvl", 4);  // "max_lvl" follows the level
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(image->enabled());

    Set(TutorialConVars::OwnedSkins, 1);
    // Completes the removal, after which both listener counts are back where they started.
    Frame();
    EXPECT_EQ(canvas->Find("Hint"), nullptr);
    EXPECT_EQ(Listeners(TutorialConVars::OwnedSkins), skinsListeners);
    EXPECT_EQ(Listeners(TutorialConVars::MaxLevel), levelListeners);
    (void)hint;
}

TEST_F(ShowTutorialAnimTest, PastLevelThreeItStaysAnimatedAndListensOnlyForSkins) {
    TutorialConVars::Register();
    Set("player_lvl", 4);
    // Counted with the level already at 4. An unchanged count later shows that a hint visible from
    // the start has no need to wait for the level.
    const std::size_t levelListeners = Listeners(TutorialConVars::MaxLevel);
    Hint();
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(Listeners(TutorialConVars::MaxLevel), levelListeners);
}

TEST_F(ShowTutorialAnimTest, AnOwnedSkinRemovesTheHintAtOnce) {
    TutorialConVars::Register();
    // Set before the hint exists, so the component finds the skin on creation and not through a
    // change event.
    Set(TutorialConVars::OwnedSkins, 2);
    const std::size_t skinsListeners = Listeners(TutorialConVars::OwnedSkins);
    Hint();
    Frame();
    EXPECT_EQ(canvas->Find("Hint"), nullptr);
    EXPECT_EQ(Listeners(TutorialConVars::OwnedSkins), skinsListeners);
}

TEST_F(ShowTutorialAnimTest, WithoutItsConVarsCreationFailsAndTheElementStaysAsMade) {
    // Starts capturing before Hint(), because the message is logged during AddComponent. The
    // failure does not reach the test as an exception, so Hint() returns normally.
    LogCapture log;
    Engine::GameObject& hint = Hint();
    Frame();
    EXPECT_TRUE(log.Contains("Not found ConVar : total_ownedskins"));
    EXPECT_EQ(canvas->Find("Hint"), &hint);
    // Both are still on, so the failure comes before the component has switched anything off.
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(image->enabled());
}

TEST_F(ShowTutorialAnimTest, MaxLevelStartsAtTheLevelAndOnlyRises) {
    // Set before Register, so the highest level starts from 6. Dropping to 2 leaves it at 6, and 7
    // raises it.
    Set("player_lvl", 6);
    TutorialConVars::Register();
    TutorialConVars::Register();  // again: nothing is added twice
    EXPECT_EQ(Get(TutorialConVars::MaxLevel), 6);
    EXPECT_EQ(Get(TutorialConVars::OwnedSkins), 0);
    Set("player_lvl", 2);
    EXPECT_EQ(Get(TutorialConVars::MaxLevel), 6);
    Set("player_lvl", 7);
    EXPECT_EQ(Get(TutorialConVars::MaxLevel), 7);
    for (std::string_view key : {TutorialConVars::MaxLevel, TutorialConVars::OwnedSkins})
        EXPECT_FALSE(Config::Settings::Instance().getConVar(key).CanBeSaved()) << key;
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
