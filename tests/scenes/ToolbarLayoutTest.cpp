/*
 * Builds the main scene's toolbar with two, five and seven entries and measures the slots it lays
 * out. Each slot is found by its entry's name and compared with the one before it, from left to
 * right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "support/GameFixture.h"

namespace Quorlan::Tapstride::Scenes {
namespace {

class ToolbarLayout : public Testing::GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ToolbarLayout, EveryEntryGetsAButtonInsideTheCanvasInOrderWithoutOverlapping) {
    MainScene::Windows windows;
    for (int i = 0; i < GetParam(); ++i)
        windows.toolbar.push_back({"Entry" + std::to_string(i), "sprites/ui/icons/shop", "Caption", nullptr});
    windows.toolbar.back().badge = true;
    MainScene::BuildToolbar(*canvas, Tuning{}, windows, nullptr);
    Frame();

    Engine::GameObject& toolbar = *canvas->Find("Toolbar");
    // Starting at 0 makes the first slot's check one against the canvas's left edge.
    float previousRight = 0;
    for (int i = 0; i < GetParam(); ++i) {
        Engine::GameObject* slot = toolbar.Find("Entry" + std::to_string(i));
        ASSERT_NE(slot, nullptr);
        // The slot holds the button and its caption.
        const Engine::Rect face = slot->rectTransform().worldRect();
        // The hundredth of a unit here and in the next check allows for float rounding in the
        // layout.
        EXPECT_GE(face.x + 0.01f, previousRight) << "entry " << i << " overlaps the one before";
        EXPECT_LE(face.x + face.width, 640.01f) << "entry " << i;
        previousRight = face.x + face.width;
        // The entries were made with nullptr as their last value, so there is nothing for a press
        // to do.
        EXPECT_FALSE(slot->Find("Button")->GetComponent<Engine::Button>()->interactable()) << "it opens nothing";
    }
    // Only the last entry asked for a badge; it must exist after building, but still be switched
    // off.
    EXPECT_FALSE(toolbar.Find("Entry" + std::to_string(GetParam() - 1) + "/Badge")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Entries, ToolbarLayout, ::testing::Values(2, 5, 7));

} // namespace
} // namespace Quorlan::Tapstride::Scenes
