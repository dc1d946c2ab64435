/*
 * Checks the message boxes from opening to closing, using the child count of the error canvas as
 * the measure of what is open. Message::ShowBox formats its text and gives a box that closes on a
 * tap, GUIHelper::ShowError opens one from the same template that stays, and GUIHelper::ShowError2
 * builds a mask over the whole canvas. Frames run after opening so that taps meet a box already in
 * place. A second fixture leaves the error canvas out and expects each way of opening a box to
 * throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "UIHelpersFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/helpers/Button_Error.h"
#include "ui/helpers/GUIHelper.h"
#include "ui/helpers/Message.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Helpers::UI::Message;
using Helpers::UI::MessageBoxTemplate;

// Uses the template's own lookup, so the tests need not know where the label sits inside a box.
std::string TextOf(Engine::GameObject& box) { return MessageBoxTemplate::TextOf(box).text(); }

// Allows 0.01 units of difference per value, so float rounding in the layout does not fail a test.
void ExpectRectNear(const Engine::Rect& actual, const Engine::Rect& expected) {
    constexpr float tolerance = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

class MessageTest : public UIHelpersFixture {};

TEST_F(MessageTest, BoxShowsTheMessageAndATapOnItClosesIt) {
    Engine::GameObject& box = Message::ShowBox("You need internet connection");
    Frame();
    // An ASSERT, because GetChild(0) below needs the child to exist.
    ASSERT_EQ(errorCanvas->childCount(), 1u);
    EXPECT_EQ(&errorCanvas->GetChild(0), &box);
    EXPECT_EQ(TextOf(box), "You need internet connection");

    Tap({40, 40});  // beside the box: it stays
    EXPECT_EQ(errorCanvas->childCount(), 1u);
    Tap(Centre);
    EXPECT_EQ(errorCanvas->childCount(), 0u);
}

TEST_F(MessageTest, BoxesStackNewestOnTopAndEachClosesOnItsOwnTap) {
    Message::ShowBox("Code {0} redeemed: {1} gold bars", {"SPRING", 25});
    Message::ShowBox("Second");
    Frame();
    ASSERT_EQ(errorCanvas->childCount(), 2u);
    // Children keep the order of opening: index 0 is the oldest box and the last index is the
    // newest.
    EXPECT_EQ(TextOf(errorCanvas->GetChild(0)), "Code SPRING redeemed: 25 gold bars");
    EXPECT_EQ(TextOf(errorCanvas->GetChild(1)), "Second");

    Tap(Centre);  // the boxes overlap: the newest, drawn on top, takes the tap
    ASSERT_EQ(errorCanvas->childCount(), 1u);
    EXPECT_EQ(TextOf(errorCanvas->GetChild(0)), "Code SPRING redeemed: 25 gold bars");
    Tap(Centre);
    EXPECT_EQ(errorCanvas->childCount(), 0u);
}

TEST_F(MessageTest, MalformedMessageShowsNoBox) {
    // One argument fills only {0}, so {1} has nothing to refer to. The count below shows that the
    // exception leaves no half-made box on the canvas.
    EXPECT_THROW(Message::ShowBox("{1}", {"only one"}), std::invalid_argument);
    EXPECT_EQ(errorCanvas->childCount(), 0u);
}

TEST_F(MessageTest, ShowErrorUsesTheTemplateButAddsNoListener) {
    Engine::GameObject& box = GUIHelper::ShowError("Broken");
    Frame();
    EXPECT_EQ(TextOf(box), "Broken");
    // With no listener on the button, the tap below has nothing to run and the box stays. Closing
    // it is left to the caller.
    EXPECT_EQ(box.GetComponent<Engine::Button>()->onClick.GetListenerCount(), 0u);
    Tap(Centre);
    EXPECT_EQ(errorCanvas->childCount(), 1u);
}

TEST_F(MessageTest, ButtonErrorShowsItsTextWhenClicked) {
    Engine::GameObject& button = UIElement("Report", {0, 0, 100, 100});
    button.AddComponent<Engine::Image>();
    button.AddComponent<Engine::Button>();
    // The text is assigned after AddComponent has returned, so the component cannot count on it
    // while being created.
    button.AddComponent<Button_Error>().text = "Reported";
    Frame();
    Tap({50, 50});
    ASSERT_EQ(errorCanvas->childCount(), 1u);
    EXPECT_EQ(TextOf(errorCanvas->GetChild(0)), "Reported");
}

TEST_F(MessageTest, CodeBuiltErrorBoxClosesOnATapAnywhereButNotOnASecondaryClick) {
    Engine::GameObject& mask = GUIHelper::ShowError2("Something failed");
    Frame();
    EXPECT_EQ(mask.name(), "Mask Error");
    ExpectRectNear(mask.rectTransform().worldRect(), Engine::Rect(0, 0, 640, 960));
    Engine::GameObject& group = mask.GetChild(0);
    // The group covers 10% to 90% of the canvas width, 64 to 576, and 40% to 60% of its height,
    // 384 to 576.
    ExpectRectNear(group.rectTransform().worldRect(), Engine::Rect(64, 384, 512, 192));
    auto* text = group.GetChild(0).GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Something failed");
    EXPECT_TRUE(text->resizeTextForBestFit());
    ExpectRectNear(text->rectTransform().worldRect(), group.rectTransform().worldRect());

    // A secondary click at the point where the primary tap below closes the box, so only the
    // pointer button differs. The point lies outside the group, which shows that the mask itself
    // takes the tap.
    input.Press({40, 40}, 0, 1);
    Frame();
    input.Release({40, 40}, 0, 1);
    Frame();
    EXPECT_EQ(errorCanvas->childCount(), 1u);
    Tap({40, 40});
    EXPECT_EQ(errorCanvas->childCount(), 0u);
}

class MessageWithoutErrorCanvasTest : public UIHelpersFixture {
protected:
    // Passing false leaves errorCanvas null, so tests on this fixture must not dereference it.
    MessageWithoutErrorCanvasTest() : UIHelpersFixture(false) {}
};

TEST_F(MessageWithoutErrorCanvasTest, EveryBoxFailsWithTheCanvasMessage) {
    const std::function<void()> boxes[] = {
        [] { Message::ShowBox("Hello"); },
        [] { GUIHelper::ShowError("Hello"); },
        [] { GUIHelper::ShowError2("Hello"); },
    };
    for (const auto& show : boxes) {
        try {
            show();
            // Reached only when show() returns without throwing. An exception of an unrelated type
            // is not caught here and fails the test as a whole.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            // The text is compared character by character, so its odd ending is part of what
            // callers can rely on.
            EXPECT_STREQ(error.what(), "NOT FOUND CANVAS !1!11");
        }
    }
    // The placing helpers need no canvas.
    Engine::GameObject& element = UIElement("Free", {0, 0, 10, 10});
    // The address shows that the same element comes back, which is what makes nested calls
    // possible.
    EXPECT_EQ(&GUIHelper::ChangeAnchor(element, AnchorSides::center, true, true), &element);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
