/*
 * Checks the stack of open windows kept by UIManager and its say over taps on the sneaker.
 * GoToScreen puts a window on top and hides the one below, GoBack removes the top and shows what
 * lies beneath, and CloseWindow empties the stack. The manager also answers the tap gate's
 * question, and answering may itself close a window, so taps and navigation change the same stack.
 */
#include <gtest/gtest.h>

#include "NavigationFixture.h"
#include "tapping/ITapGate.h"

namespace Quorlan::Tapstride::Testing {
namespace {

class WindowStackTest : public NavigationFixture {};

TEST_F(WindowStackTest, OnlyTheTopWindowIsShownAndGoingBackShowsTheOneBelow) {
    Helpers::UI::UIManager& windows = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    Engine::GameObject& skins = Window("Skins");

    windows.GoToScreen(shop);
    EXPECT_TRUE(shop.activeSelf());
    windows.GoToScreen(skins);
    EXPECT_FALSE(shop.activeSelf()) << "hidden, but still open below";
    EXPECT_TRUE(skins.activeSelf());
    EXPECT_EQ(windows.ScreenCount(), 2u);
    EXPECT_EQ(windows.CurrentScreen(), &skins);

    windows.GoBack();
    EXPECT_FALSE(skins.activeSelf());
    EXPECT_TRUE(shop.activeSelf());
    EXPECT_EQ(windows.CurrentScreen(), &shop);
    windows.GoBack();
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_EQ(windows.CurrentScreen(), nullptr);
    windows.GoBack(); // nothing open: nothing to do
    windows.CloseWindow();
    EXPECT_EQ(windows.ScreenCount(), 0u);
}

TEST_F(WindowStackTest, CloseWindowClosesEveryOpenWindow) {
    Helpers::UI::UIManager& windows = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    Engine::GameObject& skins = Window("Skins");
    windows.GoToScreen(shop);
    windows.GoToScreen(skins);
    // The same window is now in the stack twice, at the bottom and on top, so closing everything
    // has to cope with three entries for two windows.
    windows.GoToScreen(shop);

    windows.CloseWindow();
    EXPECT_EQ(windows.ScreenCount(), 0u);
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_FALSE(skins.activeSelf());
}

// Entries are not merged: two openings of Shop make two entries. The first step back must leave
// the window active, because the entry it uncovers is the window that was just removed.
TEST_F(WindowStackTest, OpeningTheWindowOnTopAgainNeedsTwoStepsBack) {
    Helpers::UI::UIManager& windows = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    windows.GoToScreen(shop);
    windows.GoToScreen(shop);
    EXPECT_TRUE(shop.activeSelf());

    windows.GoBack();
    EXPECT_TRUE(shop.activeSelf()) << "the entry below is the same window";
    EXPECT_EQ(windows.ScreenCount(), 1u);
    windows.GoBack();
    EXPECT_FALSE(shop.activeSelf());
}

TEST_F(WindowStackTest, ADestroyedWindowIsNoLongerOpen) {
    Helpers::UI::UIManager& windows = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    Engine::GameObject& reward = Window("Reward");
    windows.GoToScreen(shop);
    windows.GoToScreen(reward);
    Engine::Destroy(reward);
    // The destroyed top entry has to leave the stack without a GoBack. The count drops from 2 to
    // 1, and the single step back below then closes Shop instead of being spent on the dead entry.
    Frame();

    EXPECT_EQ(windows.ScreenCount(), 1u);
    windows.GoBack();
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_EQ(windows.ScreenCount(), 0u);

    Engine::GameObject& daily = Window("Daily");
    windows.GoToScreen(daily);
    Engine::Destroy(daily);
    Frame();
    EXPECT_TRUE(windows.CanClick()) << "a destroyed window swallows no tap";
}

// The number of open windows at the moment of the tap decides the result. With none or one the tap
// counts, and with two it only closes the top one. Over the taps here the total goes 1, 2, 2, 3.
TEST_F(WindowStackTest, ATapOnTheSneakerClosesTheTopWindowAndCountsOnlyWhenNoneIsLeft) {
    MakeSneaker();
    Helpers::UI::UIManager& windows = MakeManager();
    Engine::GameObject& shop = Window("Shop");
    Engine::GameObject& skins = Window("Skins");
    // Reads the stored total anew at each call, so every check sees the effect of the tap just
    // before it.
    const auto taps = [this] { return settings.getInt("total_click"); };

    Tap(OnSneaker);
    EXPECT_EQ(taps(), 1) << "no window open";

    windows.GoToScreen(shop);
    Tap(OnSneaker);
    EXPECT_EQ(taps(), 2) << "the only window closes and the tap counts";
    EXPECT_FALSE(shop.activeSelf());

    windows.GoToScreen(shop);
    windows.GoToScreen(skins);
    Tap(OnSneaker);
    EXPECT_EQ(taps(), 2) << "the top window closes, the one below shows, the tap does not count";
    EXPECT_FALSE(skins.activeSelf());
    EXPECT_TRUE(shop.activeSelf());
    Tap(OnSneaker);
    EXPECT_EQ(taps(), 3);
    EXPECT_EQ(windows.ScreenCount(), 0u);
}

TEST_F(WindowStackTest, TheManagerDecidesTapsOnlyWhileItLives) {
    Helpers::UI::UIManager& windows = MakeManager();
    EXPECT_EQ(Helpers::UI::UIManager::Instance(), &windows);
    ASSERT_NE(ITapGate::Instance(), nullptr);
    windows.GoToScreen(Window("Shop"));
    // CanClick is more than a query: it closes the only open window and then allows the tap. The
    // empty stack afterwards shows that the gate instance is the same manager.
    EXPECT_TRUE(ITapGate::Instance()->CanClick());
    EXPECT_EQ(windows.ScreenCount(), 0u) << "the sneaker's question reaches this manager";

    Engine::Destroy(windows.gameObject());
    Frame();
    EXPECT_EQ(Helpers::UI::UIManager::Instance(), nullptr);
    EXPECT_EQ(ITapGate::Instance(), nullptr);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
