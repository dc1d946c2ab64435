/*
 * Checks that ShowAfterLvl hides its element until the player level reaches a threshold, then
 * shows it and removes itself. The tests change the level through the shared Settings instance and
 * count listeners on the same ConVar to see whether the component has subscribed or let go.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "UIHelpersFixture.h"
#include "config/ConVar.h"
#include "config/Settings.h"
#include "ui/helpers/ShowAfterLvl.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Helpers::UI::ShowAfterLvl;

class ShowAfterLvlTest : public UIHelpersFixture {
protected:
    static void PlayerLevel(std::int32_t level) { Config::Settings::Instance().setValue("player_lvl", level); }
    // Other code may listen too, so tests compare two counts and do not expect a fixed number.
    static std::size_t Listeners() { return Config::Settings::Instance().getConVar("player_lvl").OnValueChange.Count(); }
};

TEST_F(ShowAfterLvlTest, HiddenBelowTheLevelThenShownForGood) {
    PlayerLevel(3);
    Engine::GameObject& element = UIElement("Offer", {0, 0, 10, 10});
    element.AddComponent<ShowAfterLvl>(5);
    Frame();
    EXPECT_FALSE(element.activeSelf());

    PlayerLevel(4);
    Frame();
    EXPECT_FALSE(element.activeSelf());
    // The threshold is inclusive: 4 keeps the element hidden and 5 shows it.
    PlayerLevel(5);
    Frame();
    EXPECT_TRUE(element.activeSelf());
    EXPECT_EQ(element.GetComponent<ShowAfterLvl>(), nullptr);

    PlayerLevel(3);  // no longer listening
    Frame();
    EXPECT_TRUE(element.activeSelf());
}

TEST_F(ShowAfterLvlTest, AlreadyReachedLevelLeavesTheElementAsItIs) {
    PlayerLevel(5);
    Engine::GameObject& element = UIElement("Offer", {0, 0, 10, 10});
    // Taken before the component is added, so an equal count afterwards means that no subscription
    // was left behind.
    const std::size_t listeners = Listeners();
    element.AddComponent<ShowAfterLvl>(5);
    Frame();
    EXPECT_TRUE(element.activeSelf());
    EXPECT_EQ(element.GetComponent<ShowAfterLvl>(), nullptr);
    EXPECT_EQ(Listeners(), listeners);
}

TEST_F(ShowAfterLvlTest, DestroyedWhileHiddenStopsListening) {
    Engine::GameObject& element = UIElement("Offer", {0, 0, 10, 10});
    element.AddComponent<ShowAfterLvl>(5);
    // Taken after the component has subscribed, hence the minus one below. No level is set first,
    // so the test relies on the starting level being below 5.
    const std::size_t listening = Listeners();
    Engine::Destroy(element);
    Frame();
    EXPECT_EQ(Listeners(), listening - 1);
    PlayerLevel(6);  // would touch the deleted element if still subscribed
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
