#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GameSession.h"
#include "config/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerAccount.h"
#include "ui/navigation/HideToolbar.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Helpers::UI::UIManager;

/// A script line that taps the middle of an object found by the test rather than by a fixed path.
std::string TapOn(const Engine::GameObject& object) {
    const Engine::Rect area = object.rectTransform().worldRect();
    std::ostringstream line;
    line << "tap " << area.x + area.width / 2 << ' ' << area.y + area.height / 2 << '\n';
    return line.str();
}

/// The close button of the window on top: the one button named "Close" inside it.
const Engine::GameObject& CloseButtonOf(const Engine::GameObject& window) {
    for (Engine::GameObject* child : {window.Find("Panel/Close"), window.Find("Close")})
        if (child != nullptr) return *child;
    std::vector<const Engine::GameObject*> pending{&window};
    while (!pending.empty()) {
        const Engine::GameObject* at = pending.back();
        pending.pop_back();
        if (at->name() == "Close") return *at;
        for (std::size_t i = 0; i < at->childCount(); ++i)
            pending.push_back(&at->GetChild(i));
    }
    throw std::logic_error("the window " + window.name() + " has no close button");
}

int TotalClicks() {
    return Config::Settings::Instance().getInt("total_click");
}

class MainScreen : public ::testing::Test {
protected:
    MainScreen() { game.Run("seconds 4"); }

    float Cash() const { return Player::PlayerAccount::Instance()->Cash(); }
    UIManager& Navigation() const { return *UIManager::Instance(); }

    GameSession game;
};

TEST_F(MainScreen, TapsOnTheSneakerPayAndCountWhileNoWindowIsOpen) {
    const float before = Cash();
    game.Run("tap CanvasMain/Sneaker\ntap CanvasMain/Sneaker\ntap CanvasMain/Sneaker\n");
    EXPECT_EQ(TotalClicks(), 3);
    // Each tap pays at least 1 (a tenth of a second's income of $1 rounds up to the minimum).
    EXPECT_GE(Cash() - before, 3);
    EXPECT_EQ(Config::Settings::Instance().getFloat("player_cash"), Cash());
}

TEST_F(MainScreen, AnOpenWindowTakesTheTapsAndTheSneakerCountsAgainOnceItIsClosed) {
    game.Run("tap CanvasMain/Toolbar/Shop/Button\nframes 2");
    ASSERT_EQ(Navigation().ScreenCount(), 1u);
    Engine::GameObject& shop = *Navigation().CurrentScreen();
    const float before = Cash();

    game.Run("tap CanvasMain/Sneaker\nframes 2");
    EXPECT_EQ(TotalClicks(), 0);
    EXPECT_LT(Cash() - before, 1.5f); // at most the second's income, no tap
    EXPECT_TRUE(shop.activeInHierarchy());

    game.Run(TapOn(CloseButtonOf(shop)) + "frames 2");
    EXPECT_EQ(Navigation().ScreenCount(), 0u);
    EXPECT_FALSE(shop.activeInHierarchy());
    game.Run("tap CanvasMain/Sneaker");
    EXPECT_EQ(TotalClicks(), 1);
}

TEST_F(MainScreen, TheToolbarHidesBehindEachWindowAndComesBackWhenItCloses) {
    for (const char* button : {"CanvasMain/Toolbar/Shop/Button", "CanvasMain/Toolbar/Research/Button"}) {
        SCOPED_TRACE(button);
        game.Run(std::string("expect active CanvasMain/Toolbar true\ntap ") + button + "\nframes 2");
        ASSERT_EQ(Navigation().ScreenCount(), 1u);
        Engine::GameObject& window = *Navigation().CurrentScreen();
        EXPECT_NE(window.GetComponent<Helpers::UI::HideToolbar>(), nullptr);
        game.Run("expect active CanvasMain/Toolbar false");
        game.Run(TapOn(CloseButtonOf(window)) + "frames 2\nexpect active CanvasMain/Toolbar true");
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
