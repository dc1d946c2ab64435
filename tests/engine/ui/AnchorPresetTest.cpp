/*
 * Checks the anchor presets against rectangles worked out by hand, and checks which transform
 * fields ChangeAnchor writes. The first test follows the whole chain from anchors and size delta
 * to the world rectangle. The second looks at the fields alone, with the pivot and position
 * switches on and off. Both are driven by tables, and y grows upwards throughout.
 */
#include "UIFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/AnchorSides.h"
#include "engine/ui/layout/RectPlacement.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

class AnchorPresetTest : public UIFixture {};

// The sixteen anchor presets the screens use: for each, a 60 x 40 child (size delta, pivot at the
// anchors' upper corner as the screens set it) of a 400 x 200 parent at (100, 300), placed back at
// anchored position 0 from wherever it was.
TEST_F(AnchorPresetTest, EachPresetPutsTheChildWhereItsAnchorsSay) {
    struct Preset {
        const char* name;
        const AnchorSides& sides;
        Rect world;
    };
    // With point anchors the size is the size delta itself. For center the anchor point is (300,
    // 400) and the pivot (0.5, 0.5), so the corner is at 300 - 30 = 270 and 400 - 20 = 380.
    const Preset presets[] = {
        {"topLeft", AnchorSides::topLeft, {100, 460, 60, 40}},
        {"left", AnchorSides::left, {100, 380, 60, 40}},
        {"bottomLeft", AnchorSides::bottomLeft, {100, 300, 60, 40}},
        {"top", AnchorSides::top, {270, 460, 60, 40}},
        {"center", AnchorSides::center, {270, 380, 60, 40}},
        {"bottom", AnchorSides::bottom, {270, 300, 60, 40}},
        {"topRight", AnchorSides::topRight, {440, 460, 60, 40}},
        {"right", AnchorSides::right, {440, 380, 60, 40}},
        {"bottomRight", AnchorSides::bottomRight, {440, 300, 60, 40}},
        // Stretched axes span the anchors plus the size delta, placed by the pivot.
        {"topStretch", AnchorSides::topStretch, {40, 460, 460, 40}},
        {"leftStretch", AnchorSides::leftStretch, {100, 260, 60, 240}},
        {"rightStretch", AnchorSides::rightStretch, {440, 260, 60, 240}},
        {"bottonStretch", AnchorSides::bottonStretch, {40, 300, 460, 40}},
        {"horizontalStretch", AnchorSides::horizontalStretch, {40, 380, 460, 40}},
        {"verticalStretch", AnchorSides::verticalStretch, {270, 260, 60, 240}},
        {"fullStretch", AnchorSides::fullStretch, {40, 260, 460, 240}},
    };
    GameObject& parent = Element("Parent", {100, 300, 400, 200});
    for (const auto& preset : presets) {
        GameObject& child = parent.AddChild(preset.name);
        // Starts away from zero, so a position that was not reset would show up as an offset of 5
        // on both axes.
        child.rectTransform().anchoredPosition({5, 5});
        // ChangeAnchor returns the object it was given, which lets the calls nest.
        RectPlacement::SetSizeDelta(RectPlacement::ChangeAnchor(child, preset.sides, true, true), {60, 40});
        // For topStretch the width is 400 + 60 = 460. The pivot's x is 1, so the right edge stays
        // at 500 and the extra 60 sticks out on the left, giving x = 40.
        Rect world = child.rectTransform().worldRect();
        EXPECT_NEAR(world.x, preset.world.x, 1e-3) << preset.name;
        EXPECT_NEAR(world.y, preset.world.y, 1e-3) << preset.name;
        EXPECT_NEAR(world.width, preset.world.width, 1e-3) << preset.name;
        EXPECT_NEAR(world.height, preset.world.height, 1e-3) << preset.name;
    }
}

TEST_F(AnchorPresetTest, ChangeAnchorSetsBothAnchorsAndOptionallyPivotAndPosition) {
    struct Case {
        const AnchorSides& side;
        bool pivot;
        bool resetPosition;
        Vector2 min, max, expectedPivot, expectedPosition;
    };
    // No preset uses this pivot, so an unwanted write cannot go unnoticed.
    const Vector2 untouchedPivot{0.25f, 0.75f};
    const Vector2 untouchedPosition{12, 34};
    // When the pivot is set, it takes the anchors' upper corner: (1, 0) for bottonStretch. The two
    // switches work independently, as the rows that set only one of them show.
    const Case cases[] = {
        {AnchorSides::fullStretch, true, true, {0, 0}, {1, 1}, {1, 1}, {0, 0}},
        {AnchorSides::topStretch, false, false, {0, 1}, {1, 1}, untouchedPivot, untouchedPosition},
        {AnchorSides::bottonStretch, true, false, {0, 0}, {1, 0}, {1, 0}, untouchedPosition},
        {AnchorSides::left, false, true, {0, 0.5f}, {0, 0.5f}, untouchedPivot, {0, 0}},
    };
    for (const Case& c : cases) {
        GameObject& element = Element("Element", {0, 0, 10, 10});
        element.rectTransform().pivot(untouchedPivot);
        element.rectTransform().anchoredPosition(untouchedPosition);
        GameObject& result = RectPlacement::ChangeAnchor(element, c.side, c.pivot, c.resetPosition);
        EXPECT_EQ(&result, &element);
        const RectTransform& rect = element.rectTransform();
        // Exact comparison works because halves, quarters and small whole numbers have exact float
        // values.
        EXPECT_EQ(rect.anchorMin(), c.min);
        EXPECT_EQ(rect.anchorMax(), c.max);
        EXPECT_EQ(rect.pivot(), c.expectedPivot);
        EXPECT_EQ(rect.anchoredPosition(), c.expectedPosition);
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
