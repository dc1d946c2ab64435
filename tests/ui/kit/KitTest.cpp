/*
 * Checks the UI kit by building widgets and comparing their canvas rectangles, or by tapping them
 * and counting presses. Coordinates have their origin at the bottom left with y up, and a widget
 * is placed by the offset of its centre from a named point of its parent. Parameterised cases
 * cover the placements, and the other tests cover resizing, button states, a window with its close
 * button and a list of rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Engine::Rect;
using Engine::Vector2;

class KitTest : public GameFixture {
protected:
    /// A 300 x 400 parent whose bottom-left corner is at (100, 200) on the canvas.
    Engine::GameObject& Parent() { return UIElement("Parent", {100, 200, 300, 400}); }

    // Compares the four values separately and adds the object's name, so a failure tells which
    // widget is off and in which value.
    static void ExpectRect(const Engine::GameObject& object, Rect expected) {
        const Rect actual = object.rectTransform().worldRect();
        EXPECT_FLOAT_EQ(actual.x, expected.x) << object.name();
        EXPECT_FLOAT_EQ(actual.y, expected.y) << object.name();
        EXPECT_FLOAT_EQ(actual.width, expected.width) << object.name();
        EXPECT_FLOAT_EQ(actual.height, expected.height) << object.name();
    }
};

// One row of the placement table. The name serves both as the widget's name and as the suffix of
// the test, so it must be unique and made of characters GoogleTest accepts there.
struct Placement {
    const char* name;
    Kit::Anchor from;
    Vector2 center;
    Vector2 size;
    /// Where the widget lands on the canvas.
    Rect expected;
};

class KitPlacement : public KitTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(KitPlacement, PutsTheWidgetsCentreAtTheOffsetFromTheNamedPointYUp) {
    const Placement& placement = GetParam();
    Engine::GameObject& widget = Kit::Place(Parent(), placement.name, placement.center, placement.size, placement.from);
    ExpectRect(widget, placement.expected);
}

// The parent spans 100 to 400 across and 200 to 600 up. For TopRight the point is (400, 600), the
// offset moves the centre to (362, 562), and taking off half of 56 x 60 gives the corner (334,
// 532). For Left the point is (100, 400), the centre (160, 400) and the corner (110, 350).
INSTANTIATE_TEST_SUITE_P(
    Anchors, KitPlacement,
    ::testing::Values(Placement{"BottomLeft", Kit::Anchor::bottomLeft, {50, 40}, {60, 20}, {120, 230, 60, 20}},
                      // A close button hugging the top-right corner: below the top edge is negative.
                      Placement{"TopRight", Kit::Anchor::topRight, {-38, -38}, {56, 60}, {334, 532, 56, 60}},
                      Placement{"Top", Kit::Anchor::top, {0, -40}, {200, 52}, {150, 534, 200, 52}},
                      Placement{"Center", Kit::Anchor::center, {10, -20}, {40, 40}, {240, 360, 40, 40}},
                      Placement{"Left", Kit::Anchor::left, {60, 0}, {100, 100}, {110, 350, 100, 100}}),
    [](const ::testing::TestParamInfo<Placement>& test) { return std::string(test.param.name); });

TEST_F(KitTest, WidgetsKeepToTheirPointAndFillsToTheirInsetsWhenTheParentResizes) {
    Engine::GameObject& parent = Parent();
    Engine::GameObject& corner = Kit::Place(parent, "Corner", {-38, -38}, {56, 60}, Kit::Anchor::topRight);
    // The insets all differ, so mixed-up sides would show: the width is 300 - 1 - 3 = 296 and the
    // height 400 - 2 - 4 = 394.
    Engine::GameObject& inner = Kit::Fill(parent, "Inner", {.left = 1, .bottom = 2, .right = 3, .top = 4});
    ExpectRect(inner, {101, 202, 296, 394});

    parent.rectTransform().sizeDelta({500, 600});
    // 66 is the offset 38 plus half the width, 28, and 68 is 38 plus half the height, 30. The
    // close distance to the top-right corner is kept while the parent grows.
    ExpectRect(corner, {100 + 500 - 66, 200 + 600 - 68, 56, 60});
    ExpectRect(inner, {101, 202, 496, 594});
}

TEST_F(KitTest, APressButtonTakesTapsEvenOnAPictureThatLetThemThrough) {
    Engine::GameObject& face = Kit::Place(*canvas, "Face", {200, 200}, {64, 64});
    Kit::Picture(face, Kit::Sprites::ToolbarButton);
    Engine::Button& button = Kit::PressButton(face);
    int presses = 0;
    button.onClick.AddListener([&presses] { ++presses; });

    // The face spans 168 to 232 both ways, so this tap hits it and the one at (250, 250) misses.
    Tap({200, 200});
    EXPECT_EQ(presses, 1);
    Tap({250, 250});
    EXPECT_EQ(presses, 1);
}

TEST_F(KitTest, AStyledButtonTurnsGreyAndDeafWhileUnusableAndBackAfter) {
    Engine::GameObject& buy = Kit::Place(*canvas, "Buy", {320, 300}, {196, 98});
    Engine::Button& button = Kit::PrimaryButton(buy);
    int presses = 0;
    button.onClick.AddListener([&presses] { ++presses; });
    const Engine::Image& face = *buy.GetComponent<Engine::Image>();
    // The sprites are compared by address, so this relies on LoadSprite returning the same object
    // for the same name each time.
    const Engine::Sprite* orange = Engine::Resources::LoadSprite(Kit::Sprites::Primary);
    const Engine::Sprite* grey = Engine::Resources::LoadSprite(Kit::Sprites::Disabled);

    // The press count must stay at 0 here and reach 1 only after the button is usable again, which
    // shows that the listener survives the change.
    button.interactable(false);
    Frame();
    EXPECT_EQ(face.sprite(), grey);
    // Not tinted over the grey picture either: the disabled look is the picture alone.
    EXPECT_EQ(button.colors().disabledColor, Engine::Color::white());
    Tap({320, 300});
    EXPECT_EQ(presses, 0);

    button.interactable(true);
    Frame();
    EXPECT_EQ(face.sprite(), orange);
    Tap({320, 300});
    EXPECT_EQ(presses, 1);
}

TEST_F(KitTest, AWindowsCloseButtonIsHitOverItsContentAndTapsBesideThePanelGoThrough) {
    // Something of the screen under the window, beside where the panel will be.
    Engine::GameObject& under = Kit::Place(*canvas, "Under", {60, 100}, {80, 80});
    Kit::Picture(under, Kit::Sprites::ToolbarButton);
    int underPresses = 0;
    Kit::PressButton(under).onClick.AddListener([&underPresses] { ++underPresses; });

    // The panel spans 120 to 520 across and 330 to 630 up, while the picture beneath ends at x =
    // 100, so the two do not overlap.
    Kit::Frame frame = Kit::WindowFrame(*canvas, "Window", "Title", {320, 480}, {400, 300});
    // Content that covers the whole panel and catches taps, added after the close button.
    Kit::Card(Kit::Fill(frame.Panel, "Content"), Kit::Sprites::Panel, Kit::Taps::Stop);
    // Has to follow the adding of content. The content was added later and covers the panel, so it
    // would otherwise lie over the close button and take its taps.
    Kit::RaiseCloseButton(frame);
    int closes = 0;
    frame.Close.onClick.AddListener([&closes] { ++closes; });
    frame.Window.SetActive(true);
    Frames(60); // past the opening animation

    // The panel's top-right corner is (520, 630); the close button keeps 10 and 8 units from its edges.
    ExpectRect(frame.Close.gameObject(), {520 - 10 - 56, 630 - 8 - 60, 56, 60});
    // The middle of the close button: 454 + 28 = 482 and 562 + 30 = 592.
    Tap({520 - 38, 630 - 38});
    EXPECT_EQ(closes, 1);
    // The middle of the picture beneath. The window is open at this point, so it must not catch
    // taps outside its panel.
    Tap({60, 100});
    EXPECT_EQ(underPresses, 1);
}

TEST_F(KitTest, AScrollListStacksItsRowsFromTheTopWithTheSpacing) {
    Engine::GameObject& content = Kit::ScrollList(*canvas, {320, 480}, {300, 400}, 10, Kit::ContentHeight::FitRows);
    // A template kept outside the list. Both rows are copies of it, so it has to live until the
    // second Instantiate.
    const std::unique_ptr<Engine::GameObject> row = Kit::ListRow("Row", {280, 100});
    Engine::GameObject& first = Engine::Instantiate(*row, &content);
    Engine::GameObject& second = Engine::Instantiate(*row, &content);
    // Lets the layout put the rows in place before they are measured.
    Frame();

    // The list spans 170..470 across and 280..680 up.
    ExpectRect(first, {170, 580, 280, 100});
    // The first row starts at 680 - 100 = 580, and the second at 580 - 10 - 100 = 470.
    ExpectRect(second, {170, 470, 280, 100});
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
