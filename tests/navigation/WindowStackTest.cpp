#include <gtest/gtest.h>

#include "NavigationFixture.h"
#include "tapping/ITapGate.h"

namespace Quorlan::Tapstride::Testing {
namespace {

class WindowStackTest : public NavigationFixture {};

TEST_F(WindowStackTest, OnlyTheTopWindowIsShownAndGoingBackShowsTheOneBelow) {
    Helpers::UI::UIManager& ui = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    Engine::GameObject& skins = Window("Skins");

    ui.GoToScreen(shop);
    EXPECT_TRUE(shop.activeSelf());
    ui.GoToScreen(skins);
    EXPECT_FALSE(shop.activeSelf()) << "hidden, but still open below";
    EXPECT_TRUE(skins.activeSelf());
    EXPECT_EQ(ui.ScreenCount(), 2u);
    EXPECT_EQ(ui.CurrentScreen(), &skins);

    ui.GoBack();
    EXPECT_FALSE(skins.activeSelf());
    EXPECT_TRUE(shop.activeSelf());
    EXPECT_EQ(ui.CurrentScreen(), &shop);
    ui.GoBack();
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_EQ(ui.CurrentScreen(), nullptr);
    ui.GoBack(); // nothing open: nothing to do
    ui.CloseWindow();
    EXPECT_EQ(ui.ScreenCount(), 0u);
}

TEST_F(WindowStackTest, CloseWindowClosesEveryOpenWindow) {
    Helpers::UI::UIManager& ui = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    Engine::GameObject& skins = Window("Skins");
    ui.GoToScreen(shop);
    ui.GoToScreen(skins);
    ui.GoToScreen(shop);

    ui.CloseWindow();
    EXPECT_EQ(ui.ScreenCount(), 0u);
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_FALSE(skins.activeSelf());
}

TEST_F(WindowStackTest, OpeningTheWindowOnTopAgainNeedsTwoStepsBack) {
    Helpers::UI::UIManager& ui = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    ui.GoToScreen(shop);
    ui.GoToScreen(shop);
    EXPECT_TRUE(shop.activeSelf());

    ui.GoBack();
    EXPECT_TRUE(shop.activeSelf()) << "the entry below is the same window";
    EXPECT_EQ(ui.ScreenCount(), 1u);
    ui.GoBack();
    EXPECT_FALSE(shop.activeSelf());
}

TEST_F(WindowStackTest, ADestroyedWindowIsNoLongerOpen) {
    Helpers::UI::UIManager& ui = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    Engine::GameObject& reward = Window("Reward");
    ui.GoToScreen(shop);
    ui.GoToScreen(reward);
    Engine::Destroy(reward);
    Frame();

    EXPECT_EQ(ui.ScreenCount(), 1u);
    ui.GoBack();
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_EQ(ui.ScreenCount(), 0u);

    Engine::GameObject& daily = Window("Daily");
    ui.GoToScreen(daily);
    Engine::Destroy(daily);
    Frame();
    EXPECT_TRUE(ui.CanClick()) << "a destroyed window swallows no tap";
}

TEST_F(WindowStackTest, ATapOnTheSneakerClosesTheTopWindowAndCountsOnlyWhenNoneIsLeft) {
    MakeSneaker();
    Helpers::UI::UIManager& ui = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    Engine::GameObject& skins = Window("Skins");
    const auto taps = [this] { return settings.getInt("total_click"); };

    Tap(OnSneaker);
    EXPECT_EQ(taps(), 1) << "no window open";

    ui.GoToScreen(shop);
    Tap(OnSneaker);
    EXPECT_EQ(taps(), 2) << "the only window closes and the tap counts";
    EXPECT_FALSE(shop.activeSelf());

    ui.GoToScreen(shop);
    ui.GoToScreen(skins);
    Tap(OnSneaker);
    EXPECT_EQ(taps(), 2) << "the top window closes, the one below shows, the tap does not count";
    EXPECT_FALSE(skins.activeSelf());
    EXPECT_TRUE(shop.activeSelf());
    Tap(OnSneaker);
    EXPECT_EQ(taps(), 3);
    EXPECT_EQ(ui.ScreenCount(), 0u);
}

TEST_F(WindowStackTest, TheManagerDecidesTapsOnlyWhileItLives) {
    Helpers::UI::UIManager& ui = MakeManager();
    EXPECT_EQ(Helpers::UI::UIManager::Instance(), &ui);
    ASSERT_NE(ITapGate::Instance(), nullptr);
    ui.GoToScreen(Window("Shop"));
    EXPECT_TRUE(ITapGate::Instance()->CanClick());
    EXPECT_EQ(ui.ScreenCount(), 0u) << "the sneaker's question reaches this manager";

    Engine::Destroy(ui.gameObject());
    Frame();
    EXPECT_EQ(Helpers::UI::UIManager::Instance(), nullptr);
    EXPECT_EQ(ITapGate::Instance(), nullptr);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
