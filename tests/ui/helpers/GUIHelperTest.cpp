/*
 * Checks where GUIHelper puts elements, using canvas positions worked out by hand. One test
 * stretches an existing element over the whole canvas, and the other creates a text under a group
 * and checks its parent, layer, font settings, size and position.
 */
#include <gtest/gtest.h>

#include "UIHelpersFixture.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/helpers/GUIHelper.h"

namespace Quorlan::Tapstride::Testing {
namespace {

class GUIHelperTest : public UIHelpersFixture {};

TEST_F(GUIHelperTest, FullStretchWithPivotPutsThePivotAtTheTopRightCorner) {
    Engine::GameObject& element = UIElement("Element", {100, 100, 50, 50});
    // ChangeAnchor returns the element, so the calls can be nested. With the anchors stretched,
    // the size delta is the difference from the parent's size, so zero makes the element exactly
    // as large as the 640 x 960 canvas.
    GUIHelper::SetSizeDelta(GUIHelper::ChangeAnchor(element, AnchorSides::fullStretch, true, true), {0, 0});
    EXPECT_EQ(element.rectTransform().position(), Engine::Vector2(640, 960));
    EXPECT_EQ(element.rectTransform().worldRect(), Engine::Rect(0, 0, 640, 960));
}

TEST_F(GUIHelperTest, CreateTextPlacesATextSizedToItsWordsOnTheUILayer) {
    Engine::GameObject& group = UIElement("Group", {0, 0, 400, 200});
    Engine::GameObject& element = GUIHelper::CreateText(group, {-10, -20}, AnchorSides::topRight, "Hello there",
                                                        Engine::HorizontalWrapMode::Overflow,
                                                        Engine::TextAnchor::UpperRight);
    EXPECT_EQ(element.parent(), &group);
    EXPECT_EQ(element.layer(), Engine::LayerMask::NameToLayer("UI"));
    auto* text = element.GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Hello there");
    EXPECT_EQ(text->fontName(), "RobotoSlab-Regular");
    EXPECT_EQ(text->horizontalOverflow(), Engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->alignment(), Engine::TextAnchor::UpperRight);
    // Checked before the size, because two zero widths would also compare equal.
    EXPECT_GT(text->preferredWidth(), 0);
    EXPECT_EQ(element.rectTransform().sizeDelta(), Engine::Vector2(text->preferredWidth(), text->preferredHeight()));
    // Pivot and anchors at the group's top-right corner, then moved in by the offset.
    EXPECT_EQ(element.rectTransform().position(), Engine::Vector2(390, 180));
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
