/*
 * Checks how the toolbar and windows carrying HideToolbar work together. Such a window hides the
 * toolbar when it opens, listens to its state changes to hide it again if something shows it, and
 * on closing stops listening and lets it return. The tests drive this through the window stack and
 * compare visibility, recorded announcements and the number of listeners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NavigationFixture.h"

namespace Quorlan::Tapstride::Testing {
namespace {

class ToolbarTest : public NavigationFixture {
protected:
    // Needs MakeToolbar first, as the pointer is null until then. The count includes the fixture's
    // own recording subscription, so tests compare it with an earlier reading instead of zero.
    [[nodiscard]] std::size_t ToolbarListeners() const { return toolbar->OnChangeState.Count(); }
};

TEST_F(ToolbarTest, HideAndShowAnnounceTheNewState) {
    MakeToolbar();
    EXPECT_EQ(Helpers::UI::Toolbar::Instance(), toolbar);
    toolbar->Hide();
    EXPECT_FALSE(ToolbarShown());
    toolbar->Show();
    EXPECT_TRUE(ToolbarShown());
    EXPECT_EQ(toolbarStates, (std::vector<bool>{false, true}));
}

TEST_F(ToolbarTest, AWindowWithHideToolbarKeepsItHiddenWhileShown) {
    MakeToolbar();
    Helpers::UI::UIManager& windows = MakeManager();
    Engine::GameObject& skins = Window("Skins", true);
    const std::size_t listeners = ToolbarListeners();

    windows.GoToScreen(skins);
    EXPECT_FALSE(ToolbarShown());
    toolbar->Show(); // something else brings it back
    EXPECT_FALSE(ToolbarShown());

    windows.GoBack();
    EXPECT_TRUE(ToolbarShown());
    EXPECT_EQ(ToolbarListeners(), listeners);
    toolbar->Hide();
    toolbar->Show();
    EXPECT_TRUE(ToolbarShown()) << "the hidden window no longer interferes";
}

// The stack grows to Skins, Avatar, Reward and is then unwound one step at a time. Closing one
// hiding window must not leave the toolbar visible when the window that takes its place hides it
// too.
TEST_F(ToolbarTest, ReplacingOneHidingWindowByAnotherKeepsTheToolbarHidden) {
    MakeToolbar();
    Helpers::UI::UIManager& windows = MakeManager();
    Engine::GameObject& skins = Window("Skins", true);
    Engine::GameObject& avatar = Window("Avatar", true);
    Engine::GameObject& reward = Window("Reward");

    windows.GoToScreen(skins);
    windows.GoToScreen(avatar);
    EXPECT_FALSE(ToolbarShown());
    windows.GoToScreen(reward);
    EXPECT_TRUE(ToolbarShown()) << "a window without HideToolbar shows it";
    windows.GoBack();
    EXPECT_FALSE(ToolbarShown());
    windows.GoBack();
    EXPECT_FALSE(ToolbarShown());
    windows.GoBack();
    EXPECT_TRUE(ToolbarShown());
}

TEST_F(ToolbarTest, AWindowShownBeforeTheToolbarRegisteredHidesItAtItsFirstFrame) {
    Helpers::UI::UIManager& windows = MakeManager();
    Engine::GameObject& privacy = Window("Privacy", true);
    windows.GoToScreen(privacy);
    MakeToolbar();
    EXPECT_TRUE(ToolbarShown());

    Frame();
    EXPECT_FALSE(ToolbarShown());
    windows.GoBack();
    EXPECT_TRUE(ToolbarShown());
}

TEST_F(ToolbarTest, AWindowHiddenAndShownAgainBeforeItsFirstFrameListensOnce) {
    Helpers::UI::UIManager& windows = MakeManager();
    Engine::GameObject& privacy = Window("Privacy", true);
    windows.GoToScreen(privacy);
    MakeToolbar();
    // Read while the window is open but has not yet had a frame with the toolbar present. A second
    // subscription left over from reopening would raise the final count and hide the toolbar again
    // after Show.
    const std::size_t listeners = ToolbarListeners();
    windows.GoBack();
    windows.GoToScreen(privacy);
    Frame();
    EXPECT_FALSE(ToolbarShown());

    windows.GoBack();
    EXPECT_EQ(ToolbarListeners(), listeners);
    toolbar->Show();
    EXPECT_TRUE(ToolbarShown());
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
