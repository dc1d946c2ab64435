/*
 * Takes a button through taps, holding, disabling and cloning, and reads its state back from the
 * colour that was drawn. The fixture's panel spans (100, 100) to (300, 180), so the pointer
 * position (150, 140) used throughout falls inside it. A listener counts the clicks.
 */
#include "UIFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

class ButtonTest : public UIFixture {
protected:
    ButtonTest() {
        image = &Panel("Buy", {100, 100, 200, 80});
        button = &image->gameObject().AddComponent<Button>();
        ColorBlock instant;
        instant.fadeDuration = 0; // the drawn colour changes in the same frame
        button->colors(instant);
        button->onClick.AddListener([this] { ++clicks; });
    }
    /// The colour of the button's quad in the last frame.
    Color32 DrawnColor() {
        // Takes the first vertex of the first non-empty geometry command, so anything drawn ahead
        // of the button would be read instead.
        for (const auto& command : Drawn())
            if (command.kind == DrawCommand::Kind::Geometry && !command.geometry.vertices.empty())
                return command.geometry.vertices[0].color;
        // Records the failure without leaving the function, which is why a default colour is still
        // returned.
        ADD_FAILURE() << "nothing drawn";
        return {};
    }
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickRaisesOnClickOncePerClick) {
    Tap({150, 140});
    Tap({150, 140});
    EXPECT_EQ(clicks, 2);
    Tap({150, 140}, 1); // the secondary button does not press buttons
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ShowsThePressedTintWhileHeldAndTheNormalOneAfter) {
    image->color(Color::FromRgba8(255, 122, 47));
    Frame();
    EXPECT_EQ(DrawnColor(), (Color32{255, 122, 47, 255}));
    input.Press({150, 140});
    Frame();
    // Pressed tint 0.78 times the colour.
    EXPECT_EQ(DrawnColor(), Color32::From(Color::FromRgba8(255, 122, 47) * button->colors().pressedColor));
    input.Release({150, 140});
    Frame();
    Frame();
    EXPECT_EQ(DrawnColor(), (Color32{255, 122, 47, 255}));
}

TEST_F(ButtonTest, DisabledButtonIgnoresClicksAndShowsTheDisabledTint) {
    button->interactable(false);
    Tap({150, 140});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(DrawnColor(), Color32::From(button->colors().disabledColor));
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);

    button->interactable(true);
    Tap({150, 140});
    EXPECT_EQ(clicks, 1);
    // The image has no colour of its own in this test, so the normal tint shows as plain white.
    EXPECT_EQ(DrawnColor(), (Color32{255, 255, 255, 255}));
}

TEST_F(ButtonTest, AGroupThatIsNotInteractableDisablesTheButtonsInIt) {
    // The group sits on the canvas above the button, and the button's own interactable flag is
    // never touched.
    auto& group = canvas->AddComponent<CanvasGroup>();
    group.interactable(false);
    Tap({150, 140});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(DrawnColor(), Color32::From(button->colors().disabledColor));
    group.interactable(true);
    Frame();
    Tap({150, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AnInstantiatedButtonKeepsItsSettingsButNotItsListeners) {
    // Differs from the state the button started in, so finding it on the copy shows that the
    // setting was carried over.
    button->interactable(false);
    Button& copy = Instantiate(*button, canvas);
    EXPECT_FALSE(copy.interactable());
    EXPECT_EQ(copy.onClick.GetListenerCount(), 0u);
    // The reference follows the copy: it names the copy's own graphic, not the original's.
    EXPECT_EQ(copy.targetGraphic(), copy.gameObject().GetComponent<Graphic>());
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
