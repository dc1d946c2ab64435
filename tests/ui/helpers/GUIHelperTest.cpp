#include <gtest/gtest.h>

#include "UIHelpersFixture.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/Text.h"
#include "ui/helpers/GUIHelper.h"

namespace Quorlan::Tapstride::Testing {
namespace {

class GUIHelperTest : public UIHelpersFixture {};

TEST_F(GUIHelperTest, ChangeAnchorSetsBothAnchorsAndOptionallyPivotAndPosition) {
    struct Case {
        const AnchorSides& side;
        bool pivot;
        bool resetPosition;
        Engine::Vector2 min, max, expectedPivot, expectedPosition;
    };
    const Engine::Vector2 untouchedPivot{0.25f, 0.75f};
    const Engine::Vector2 untouchedPosition{12, 34};
    const Case cases[] = {
        {AnchorSides::fullStretch, true, true, {0, 0}, {1, 1}, {1, 1}, {0, 0}},
        {AnchorSides::topStretch, false, false, {0, 1}, {1, 1}, untouchedPivot, untouchedPosition},
        {AnchorSides::bottonStretch, true, false, {0, 0}, {1, 0}, {1, 0}, untouchedPosition},
        {AnchorSides::left, false, true, {0, 0.5f}, {0, 0.5f}, untouchedPivot, {0, 0}},
    };
    for (const Case& c : cases) {
        Engine::GameObject& element = UIElement("Element", {0, 0, 10, 10});
        element.rectTransform().pivot(untouchedPivot);
        element.rectTransform().anchoredPosition(untouchedPosition);
        Engine::GameObject& result = GUIHelper::ChangeAnchor(element, c.side, c.pivot, c.resetPosition);
        EXPECT_EQ(&result, &element);
        const Engine::RectTransform& rect = element.rectTransform();
        EXPECT_EQ(rect.anchorMin(), c.min);
        EXPECT_EQ(rect.anchorMax(), c.max);
        EXPECT_EQ(rect.pivot(), c.expectedPivot);
        EXPECT_EQ(rect.anchoredPosition(), c.expectedPosition);
    }
}

TEST_F(GUIHelperTest, FullStretchWithPivotPutsThePivotAtTheTopRightCorner) {
    Engine::GameObject& element = UIElement("Element", {100, 100, 50, 50});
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
    EXPECT_GT(text->preferredWidth(), 0);
    EXPECT_EQ(element.rectTransform().sizeDelta(), Engine::Vector2(text->preferredWidth(), text->preferredHeight()));
    // Pivot and anchors at the group's top-right corner, then moved in by the offset.
    EXPECT_EQ(element.rectTransform().position(), Engine::Vector2(390, 180));
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
