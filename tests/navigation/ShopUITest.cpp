/*
 * Checks that a ShopUI bar shows the content of one tab at a time and swaps the tab sprites on a
 * click. BuildWindow assembles an inactive window and fills in the options; a test then activates
 * it and runs a frame, after which the first tab is selected, and taps at computed screen
 * positions. Results are read back through the options, that is, from each button's image and each
 * content's active flag.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/res/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/GameFixture.h"
#include "ui/navigation/ShopUI.h"

namespace Quorlan::Tapstride::Testing {
namespace {

/// A window with a bar of three tabs along its top and their contents below.
class ShopUITest : public GameFixture {
protected:
    static constexpr std::size_t TabCount = 3;

    // The centre of a tab in screen coordinates, which must follow the rectangles in BuildWindow.
    // For index 2, x is 50 + 400 = 450, the middle of a tab spanning 400 to 500; y is the window's
    // 100 plus the tab's 700 plus half its height of 60.
    static Engine::Vector2 OnTab(int index) { return {50.0f + 200.0f * static_cast<float>(index), 830}; }

    /// Builds the window inactive under `parent` and fills in the tab list, as an editor would have it.
    ShopUI& BuildWindow(Engine::GameObject& parent) {
        Engine::GameObject& window = UIElement("Window", {0, 100, 640, 760}, &parent);
        // Deactivated before the bar is added, so that the options are complete by the time a test
        // activates the window.
        window.SetActive(false);
        ShopUI& bar = window.AddComponent<ShopUI>();
        for (std::size_t i = 0; i < TabCount; ++i) {
            Engine::GameObject& tab = UIElement("Tab" + std::to_string(i), {200.0f * i, 700, 100, 60}, &window);
            tab.AddComponent<Engine::Image>().sprite(&sceneSprite);
            ShopUI::Option option;
            option.button = &tab.AddComponent<Engine::Button>();
            option.enabled = &selectedSprite;
            option.disabled = &deselectedSprite;
            option.onEnable = &UIElement("Content" + std::to_string(i), {0, 0, 640, 680}, &window);
            // Contents start hidden, so finding all three active right after activation proves
            // that the bar switched each one on itself.
            option.onEnable->SetActive(false);
            bar.options.push_back(option);
        }
        return bar;
    }

    static const Engine::Sprite* TabSprite(const ShopUI& bar, std::size_t index) {
        return bar.options[index].button->GetComponent<Engine::Image>()->sprite();
    }
    static std::array<bool, TabCount> ContentsShown(const ShopUI& bar) {
        std::array<bool, TabCount> shown{};
        for (std::size_t i = 0; i < TabCount; ++i)
            shown[i] = bar.options[i].onEnable->activeSelf();
        return shown;
    }

    static Engine::Sprite Picture(std::string path) {
        Engine::Sprite sprite;
        sprite.path = std::move(path);
        return sprite;
    }

    // Sprites are compared by address, so these three must stay separate objects that live as long
    // as the test's window uses them.
    const Engine::Sprite sceneSprite = Picture("sprites/scene.svg");
    const Engine::Sprite selectedSprite = Picture("sprites/selected.svg");
    const Engine::Sprite deselectedSprite = Picture("sprites/deselected.svg");
};

TEST_F(ShopUITest, EveryTabIsSetUpOnceThenTheFirstIsSelected) {
    ShopUI& bar = BuildWindow(*canvas);
    bar.gameObject().SetActive(true);
    EXPECT_EQ(ContentsShown(bar), (std::array{true, true, true})) << "each content set up at creation";

    Frame();
    EXPECT_EQ(ContentsShown(bar), (std::array{true, false, false}));
    EXPECT_EQ(TabSprite(bar, 0), &selectedSprite);
    EXPECT_EQ(TabSprite(bar, 1), &sceneSprite) << "until the first click";
    EXPECT_EQ(TabSprite(bar, 2), &sceneSprite);
}

TEST_F(ShopUITest, ClickingATabSelectsItAndDeselectsTheOthers) {
    ShopUI& bar = BuildWindow(*canvas);
    bar.gameObject().SetActive(true);
    Frame();

    Tap(OnTab(2));
    EXPECT_EQ(ContentsShown(bar), (std::array{false, false, true}));
    EXPECT_EQ(TabSprite(bar, 0), &deselectedSprite);
    EXPECT_EQ(TabSprite(bar, 1), &deselectedSprite);
    EXPECT_EQ(TabSprite(bar, 2), &selectedSprite);

    Tap(OnTab(1));
    EXPECT_EQ(ContentsShown(bar), (std::array{false, true, false}));
    EXPECT_EQ(TabSprite(bar, 1), &selectedSprite);
    EXPECT_EQ(TabSprite(bar, 2), &deselectedSprite);
}

// The options hold pointers to buttons and contents, so a copy has to point at its own children.
// If it kept the template's pointers, the tap would change the original's contents and sprites,
// which the last two checks rule out.
TEST_F(ShopUITest, AWindowMadeFromATemplateSwitchesItsOwnTabs) {
    Engine::GameObject holder("Templates");
    BuildWindow(holder);
    const ShopUI& original = *holder.GetChild(0).GetComponent<ShopUI>();

    Engine::GameObject& copy = Engine::Instantiate(holder.GetChild(0), canvas);
    copy.SetActive(true);
    ShopUI& bar = *copy.GetComponent<ShopUI>();
    Frame();
    Tap(OnTab(1));

    EXPECT_EQ(ContentsShown(bar), (std::array{false, true, false}));
    EXPECT_EQ(ContentsShown(original), (std::array{false, false, false}));
    EXPECT_EQ(TabSprite(original, 1), &sceneSprite);
}

TEST_F(ShopUITest, TabButtonsOutlivingTheBarDoNothing) {
    ShopUI& bar = BuildWindow(*canvas);
    Engine::GameObject& window = bar.gameObject();
    window.SetActive(true);
    Frame();
    Engine::GameObject& firstTab = *window.Find("Tab0");
    // Moved out of the window so that the button no longer depends on it. Only the bar component
    // is destroyed, and the listener count of zero shows that it took its click handler off a
    // button that lives on.
    firstTab.SetParent(canvas);
    Engine::Destroy(bar);
    Frame();

    Tap(OnTab(0));
    EXPECT_EQ(firstTab.GetComponent<Engine::Button>()->onClick.GetListenerCount(), 0u);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
