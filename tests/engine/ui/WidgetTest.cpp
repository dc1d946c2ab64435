/*
 * Drives sliders, input fields and scroll views the way a user would, with scripted presses,
 * moves, keys and typed text, and checks the resulting values, events and positions. Each fixture
 * builds its widget once in the constructor, on top of the canvas and loop of UIFixture. Input
 * takes effect when a frame runs, so the helpers pair every input step with a Frame(). Listeners
 * append what they receive to vectors, which lets a test check how often an event fired as well as
 * its last value.
 */
#include "UIFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

class SliderTest : public UIFixture {
protected:
    // The track spans x from 100 to 300. Fill Area stretches over the whole root, and Fill has no
    // size of its own, so its width comes entirely from the anchors the slider moves.
    SliderTest() {
        GameObject& root = Panel("Volume", {100, 100, 200, 20}).gameObject();
        slider = &root.AddComponent<Slider>();
        GameObject& area = root.AddChild("Fill Area");
        area.rectTransform().anchorMin({0, 0});
        area.rectTransform().anchorMax({1, 1});
        area.rectTransform().sizeDelta({0, 0});
        GameObject& fill = area.AddChild("Fill");
        fill.rectTransform().sizeDelta({0, 0});
        slider->fillRect(&fill.rectTransform());
        slider->onValueChanged.AddListener([this](float value) { changes.push_back(value); });
    }
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndShownByTheFill) {
    // Raising the maximum leaves the value alone and reports nothing, as the list checked at the
    // end shows.
    slider->maxValue(10);
    slider->value(12);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->wholeNumbers(true);
    // Rounds to 3, which is 0.3 of the range 0 to 10. The fill's right anchor carries that same
    // fraction.
    slider->value(2.6f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.3f);
    slider->SetValueWithoutNotify(5);
    // 10 and 3 are the values after clamping and rounding, not the 12 and 2.6 passed in. The
    // silent 5 is absent.
    EXPECT_EQ(changes, (std::vector<float>{10, 3}));
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheTrack) {
    // (150 - 100) / 200 = 0.25 of a range from 0 to 1. The press alone sets the value; no dragging
    // is needed.
    Tap({150, 110});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    Drag({150, 110}, {290, 110});
    EXPECT_NEAR(slider->value(), 0.95f, 1e-4);
    Drag({290, 110}, {400, 110}); // past the end
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // The same tap gave 0.25 above, so a value still at 1 proves that it was ignored.
    slider->interactable(false);
    Tap({150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

class InputFieldTest : public UIFixture {
protected:
    InputFieldTest() {
        GameObject& box = Panel("Code", {100, 400, 300, 60}).gameObject();
        field = &box.AddComponent<InputField>();
        // The label covers the whole box, so its text starts at the box's top-left corner, and
        // size 20 makes each character 10 wide.
        label = &Element("Text", {0, 0, 300, 60}, &box).AddComponent<Text>();
        label->fontSize(20);
        field->textComponent(label);
        field->onValueChanged.AddListener([this](const std::string& text) { values.push_back(text); });
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    }
    // A field still focused ends its edit when the loop shuts the scene down, after these members are gone.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    // The whole string arrives in a single frame, so the field reports one change per call rather
    // than one per character.
    void Type(std::string_view text) {
        input.Type(text);
        Frame();
    }
    // The release gets a frame of its own so that pressing the same key again counts as a new
    // press.
    void Key(KeyCode key) {
        input.Key(key, true);
        Frame();
        input.Key(key, false);
        Frame();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> values;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ClickFocusesThenTypingEditsAtTheCaret) {
    // Nothing has focus yet, so this text must go nowhere; the values checked below begin with
    // "PROMO".
    Type("ignored");
    Tap({200, 430});
    ASSERT_TRUE(field->isFocused());
    Type("PROMO");
    // The caret moves from 5 to 4, so Backspace removes the "M" and leaves "PROO" with the caret
    // at 3. Typing "M2" there gives "PROM2O" and caret 5. Moving the caret alone reports no
    // change.
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Backspace);
    Type("M2");
    EXPECT_EQ(field->text(), "PROM2O");
    EXPECT_EQ(label->text(), "PROM2O");
    EXPECT_EQ(field->caretPosition(), 5u);
    EXPECT_EQ(values, (std::vector<std::string>{"PROMO", "PROO", "PROM2O"}));
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"PROM2O"}));
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterWhatGoesIn) {
    field->characterLimit(4);
    field->contentType(InputField::ContentType::IntegerNumber);
    Tap({200, 430});
    // A minus is accepted only at the start, the letter is dropped, and the limit of 4 is reached
    // at "3", so the final "4" is lost.
    Type("-1a2-34");
    EXPECT_EQ(field->text(), "-123");
    // Zero means no limit: the next text has five characters and is kept whole, apart from the
    // tab. Text set from code passes through the filter too.
    field->characterLimit(0);
    field->contentType(InputField::ContentType::Standard);
    field->text("h\xC3\xA9\tllo");
    EXPECT_EQ(field->text(), "h\xC3\xA9llo");
    Key(KeyCode::End);
    Key(KeyCode::Backspace);
    Key(KeyCode::Home);
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    Key(KeyCode::Backspace); // a two-byte character goes in one piece
    EXPECT_EQ(field->text(), "hll");
}

TEST_F(InputFieldTest, EscapeRestoresAndClickingElsewhereEndsTheEdit) {
    field->text("old");
    Panel("Elsewhere", {0, 0, 50, 50});
    Tap({200, 430});
    Type("er");
    // Escape also ends the edit, reporting the restored "old", so the field has to be tapped again
    // before more typing.
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "old");
    Tap({200, 430});
    Type("!");
    // Losing focus to another element keeps what was typed, unlike Escape.
    Tap({25, 25});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"old", "old!"}));
}

TEST_F(InputFieldTest, DrawsABlinkingCaretAfterTheText) {
    field->text("ab");
    Tap({200, 430});
    Frame();
    const Geometry* caret = nullptr;
    // Keeps the last geometry command, since the caret is drawn after the box's image. Without a
    // caret this would be the box itself, whose corner at x = 100 fails the check below.
    for (const auto& command : Drawn())
        if (command.kind == DrawCommand::Kind::Geometry) caret = &command.geometry;
    ASSERT_NE(caret, nullptr);
    // After two characters of 10 at the top-left of the text rect (100, 460), a line of 20 high.
    EXPECT_NEAR(caret->vertices[0].position.x, 119, 1e-3);
    EXPECT_NEAR(caret->vertices[0].position.y, 440, 1e-3);
    EXPECT_NEAR(caret->vertices[2].position.y, 460, 1e-3);
}

class ScrollRectTest : public UIFixture {
protected:
    ScrollRectTest() {
        GameObject& view = Panel("View", {0, 200, 300, 300}).gameObject();
        view.AddComponent<RectMask2D>();
        content = &Element("Content", {0, 0, 300, 900}, &view).rectTransform();
        // Replaces the bottom-left anchoring that Element() set. With anchor and pivot at the top,
        // anchoredPosition().y is the distance scrolled: 0 at the top and 900 - 300 = 600 at the
        // bottom.
        content->anchorMin({0, 1});
        content->anchorMax({0, 1});
        content->pivot({0, 1});
        content->anchoredPosition({0, 0}); // top edges aligned: the list starts at its top
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content(content);
        scroll->horizontal(false);
        scroll->movementType(ScrollRect::MovementType::Clamped);
        // Without inertia the content stays where the drag left it, so positions can be compared
        // exactly.
        scroll->inertia(false);
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag({150, 300}, {150, 400});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 100.0f / 600, 1e-4);
    // Each drag moves 240 and stays inside the view: 100, 340, 580, and the third would reach 820
    // but stops at 600.
    Drag({150, 250}, {150, 490});
    Drag({150, 250}, {150, 490});
    Drag({150, 250}, {150, 490});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600); // the bottom reached, no further
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    // The normalized position counts from the bottom, so 0.5 means (1 - 0.5) x 600 = 300.
    scroll->verticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterOvershooting) {
    scroll->movementType(ScrollRect::MovementType::Elastic);
    // Scripted by hand rather than through Drag(), because the overshoot has to be seen while the
    // pointer is still down.
    input.Press({150, 400});
    Frame();
    input.Move({150, 300});
    Frame();
    EXPECT_LT(content->anchoredPosition().y, 0); // pulled past the top, giving way
    EXPECT_GT(content->anchoredPosition().y, -100);
    input.Release({150, 300});
    // Sixty frames are one second of game time, within which the content must be back at its edge.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterAFlick) {
    scroll->inertia(true);
    // Two steps of 50 give the content a high speed at the moment of release.
    Drag({150, 250}, {150, 350}, 2);
    float released = content->anchoredPosition().y;
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_GT(content->anchoredPosition().y, released);
    for (int i = 0; i < 600; ++i)
        Frame();
    // After ten seconds the velocity must have come to rest at zero; this comparison leaves
    // practically no room for a small remainder that keeps fading.
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
