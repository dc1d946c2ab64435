#include "UIFixture.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

class AnchorPresetTest : public UIFixture {};

// The sixteen anchor presets the screens use: for each, a 60 x 40 child (size delta, pivot at the
// anchors' upper corner as the screens set it) of a 400 x 200 parent at (100, 300), anchored position 0.
TEST_F(AnchorPresetTest, EachPresetPutsTheChildWhereItsAnchorsSay) {
    struct Preset {
        const char* name;
        Vector2 min;
        Vector2 max;
        Rect world;
    };
    const Preset presets[] = {
        {"topLeft", {0, 1}, {0, 1}, {100, 460, 60, 40}},
        {"left", {0, 0.5f}, {0, 0.5f}, {100, 380, 60, 40}},
        {"bottomLeft", {0, 0}, {0, 0}, {100, 300, 60, 40}},
        {"top", {0.5f, 1}, {0.5f, 1}, {270, 460, 60, 40}},
        {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {270, 380, 60, 40}},
        {"bottom", {0.5f, 0}, {0.5f, 0}, {270, 300, 60, 40}},
        {"topRight", {1, 1}, {1, 1}, {440, 460, 60, 40}},
        {"right", {1, 0.5f}, {1, 0.5f}, {440, 380, 60, 40}},
        {"bottomRight", {1, 0}, {1, 0}, {440, 300, 60, 40}},
        // Stretched axes span the anchors plus the size delta, placed by the pivot.
        {"topStretch", {0, 1}, {1, 1}, {40, 460, 460, 40}},
        {"leftStretch", {0, 0}, {0, 1}, {100, 260, 60, 240}},
        {"rightStretch", {1, 0}, {1, 1}, {440, 260, 60, 240}},
        {"bottonStretch", {0, 0}, {1, 0}, {40, 300, 460, 40}},
        {"horizontalStretch", {0, 0.5f}, {1, 0.5f}, {40, 380, 460, 40}},
        {"verticalStretch", {0.5f, 0}, {0.5f, 1}, {270, 260, 60, 240}},
        {"fullStretch", {0, 0}, {1, 1}, {40, 260, 460, 240}},
    };
    GameObject& parent = Element("Parent", {100, 300, 400, 200});
    for (const auto& preset : presets) {
        GameObject& child = parent.AddChild(preset.name);
        RectTransform& rect = child.rectTransform();
        rect.anchorMin(preset.min);
        rect.anchorMax(preset.max);
        rect.pivot(preset.max);
        rect.anchoredPosition({0, 0});
        rect.sizeDelta({60, 40});
        Rect world = rect.worldRect();
        EXPECT_NEAR(world.x, preset.world.x, 1e-3) << preset.name;
        EXPECT_NEAR(world.y, preset.world.y, 1e-3) << preset.name;
        EXPECT_NEAR(world.width, preset.world.width, 1e-3) << preset.name;
        EXPECT_NEAR(world.height, preset.world.height, 1e-3) << preset.name;
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
