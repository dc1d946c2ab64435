#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GameSession.h"
#include "backends/headless/HeadlessBackend.h"
#include "config/Settings.h"
#include "engine/backend/DrawList.h"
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
    MainScreen() { game.Run(PastTheFirstWindows); }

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

/// A script line that taps the dimmed area just beside the window's panel, level with its middle.
std::string TapBeside(const Engine::GameObject& window) {
    const Engine::Rect panel = window.Find("Panel")->rectTransform().worldRect();
    std::ostringstream line;
    line << "tap " << panel.x / 2 << ' ' << panel.y + panel.height / 2 << '\n';
    return line.str();
}

TEST_F(MainScreen, ATapBesideTheTopWindowGoesBack) {
    game.Run("tap CanvasMain/Toolbar/Shop/Button\nframes 2");
    Engine::GameObject& shop = *Navigation().CurrentScreen();
    ASSERT_GT(shop.Find("Panel")->rectTransform().worldRect().x, 10); // there is room beside the panel

    game.Run(TapBeside(shop) + "frames 2");
    EXPECT_EQ(Navigation().ScreenCount(), 0u);
    EXPECT_FALSE(shop.activeInHierarchy());
    EXPECT_EQ(TotalClicks(), 0); // the sneaker never heard of it

    // Two windows: the tap closes the top one and shows the one below.
    game.Run("tap CanvasMain/Toolbar/Shop/Button\nframes 2");
    Engine::GameObject& research = *GameSession::Find("CanvasMain/Popup_Tokens");
    Navigation().GoToScreen(research);
    game.Run("seconds 1"); // the panel pops up to its full size first
    game.Run(TapBeside(research) + "frames 2");
    EXPECT_EQ(Navigation().ScreenCount(), 1u);
    EXPECT_EQ(Navigation().CurrentScreen(), &shop);
    EXPECT_TRUE(shop.activeInHierarchy());
    EXPECT_FALSE(research.activeInHierarchy());
}

TEST_F(MainScreen, EscapeGoesBackLikeAPhonesBackKey) {
    game.Run("tap CanvasMain/Toolbar/Shop/Button\nframes 2");
    Engine::GameObject& shop = *Navigation().CurrentScreen();
    Navigation().GoToScreen(*GameSession::Find("CanvasMain/Popup_Tokens"));
    game.Run("frames 2\nkey escape");
    EXPECT_EQ(Navigation().CurrentScreen(), &shop);
    game.Run("key escape\nexpect active CanvasMain/Popup_Shop false\nkey escape");
    EXPECT_EQ(Navigation().ScreenCount(), 0u); // nothing more to close: the main screen stays
    EXPECT_TRUE(GameSession::Find("CanvasMain/Sneaker")->activeInHierarchy());
}

TEST_F(MainScreen, TheMouseWheelScrollsTheShopListWithinItsEnds) {
    game.Run("tap CanvasMain/Toolbar/Shop/Button\nseconds 1");
    const Engine::RectTransform& content =
        GameSession::Find("CanvasMain/Popup_Shop/Panel/List/Content")->rectTransform();
    const float top = content.anchoredPosition().y;

    game.Run("wheel CanvasMain/Popup_Shop/Panel/List -2\nframes 1");
    const float down = content.anchoredPosition().y;
    EXPECT_GT(down, top); // the rows move up to show the ones below
    game.Run("wheel CanvasMain/Popup_Shop/Panel/List 1\nframes 1");
    EXPECT_LT(content.anchoredPosition().y, down);
    game.Run("wheel CanvasMain/Popup_Shop/Panel/List 50\nframes 1");
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, top); // never past the first row
    game.Run("wheel CanvasMain/Popup_Shop/Panel/List -1000\nframes 1");
    const float bottom = content.anchoredPosition().y;
    game.Run("wheel CanvasMain/Popup_Shop/Panel/List -5\nframes 1");
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, bottom); // nor past the last

    // Over the main screen the wheel does nothing at all.
    game.Run("key escape\nwheel CanvasMain/Sneaker -3\nframes 1");
    EXPECT_EQ(TotalClicks(), 0);
}

/// Where in the last frame's draw order the first and the last text line that `match` accepts were drawn.
template <class Match> std::pair<std::ptrdiff_t, std::ptrdiff_t> DrawnAt(GameSession& game, Match match) {
    const auto& drawn = dynamic_cast<Backends::Headless::HeadlessBackend&>(game.run().backend()).lastDrawList();
    std::ptrdiff_t first = -1, last = -1;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].kind != Engine::DrawCommand::Kind::Text || !match(drawn[i].text.text)) continue;
        if (first < 0) first = static_cast<std::ptrdiff_t>(i);
        last = static_cast<std::ptrdiff_t>(i);
    }
    return {first, last};
}

TEST_F(MainScreen, TapTextsFlyOverTheSneakerButBeneathTheHeaderAndAnyWindow) {
    const auto tapText = [](const std::string& text) { return text.starts_with("+"); };
    game.Run("tap CanvasMain/Sneaker\ntap CanvasMain/Sneaker\ntap CanvasMain/Sneaker\n");
    const auto texts = DrawnAt(game, tapText);
    ASSERT_GE(texts.first, 0) << "the tap texts are drawn";
    EXPECT_LT(texts.second, DrawnAt(game, [](const std::string& t) { return t.starts_with("$"); }).first);

    // Still rising when the shop opens: behind its panel, title and rows.
    game.Run("tap CanvasMain/Toolbar/Shop/Button\nframes 2");
    const auto stillRising = DrawnAt(game, tapText);
    ASSERT_GE(stillRising.first, 0);
    EXPECT_LT(stillRising.second, DrawnAt(game, [](const std::string& t) { return t == "Shop"; }).first);
    EXPECT_LT(stillRising.second, DrawnAt(game, [](const std::string& t) { return t == "Lace Stand"; }).first);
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
