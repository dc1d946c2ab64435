/*
 * Drives the button helper components with simulated frames and pointer input, then checks the
 * button, the scale or the recorded events. Tests build their own elements, add the component
 * under test and step time with Frame or Frames, since delays and curve animations advance with
 * frame time. Presses and releases sent through input are each followed by a frame that lets them
 * take effect; one release is handed straight to its component instead. Recorded events collect in
 * local vectors and are compared as whole sequences, which checks their order as well as their
 * number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIHelpersFixture.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/helpers/ButtonDelay.h"
#include "ui/helpers/ButtonExtended.h"
#include "ui/helpers/ButtonRescaler.h"
#include "ui/helpers/ClickableButton.h"
#include "ui/helpers/IClickableButtons.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Lacemend::Helpers::UI::ButtonDelay;
using Lacemend::Helpers::UI::ButtonRescaler;
using State = ButtonRescaler::StateOfButton;

class ButtonBehaviourTest : public UIHelpersFixture {
protected:
    /// A 100 x 100 element with an image at the bottom-left of the canvas.
    Engine::GameObject& Element(const std::string& name = "Element") {
        Engine::GameObject& element = UIElement(name, {0, 0, 100, 100});
        element.AddComponent<Engine::Image>();
        return element;
    }
    // The middle of the rectangle that Element() makes, so a drag of 30 units from here still ends
    // over the element.
    static constexpr Engine::Vector2 Inside{50, 50};
};

TEST_F(ButtonBehaviourTest, DelayedButtonIsUsableOnlyAfterTheDelayEachTimeItIsShown) {
    Engine::GameObject& element = Element();
    auto& button = element.AddComponent<Engine::Button>();
    auto& delay = element.AddComponent<ButtonDelay>(2.0f);
    EXPECT_FALSE(button.interactable());

    // The cooldown is compared before the frame's time is added, and it has to be greater than 2,
    // not equal. Eight frames bring it to exactly 2, the ninth finds 2 and moves it to 2.25, and
    // the tenth finds 2.25 and unlocks the button.
    Frames(8, 0.25);  // 2 s shown: not yet past the delay
    EXPECT_FLOAT_EQ(delay.Cooldown, 2.0f);
    EXPECT_FALSE(button.interactable());
    Frame(0.25);
    EXPECT_FALSE(button.interactable());
    Frame(0.25);  // the first frame that finds the cooldown past 2 s, and it adds nothing more
    EXPECT_TRUE(button.interactable());
    EXPECT_FLOAT_EQ(delay.Cooldown, 2.25f);

    // Showing the element again starts the wait from 0. The last hide comes while the cooldown is
    // still 0, so hiding frees the button even when the delay has not run out.
    element.SetActive(false);
    element.SetActive(true);
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(delay.Cooldown, 0);
    element.SetActive(false);
    EXPECT_TRUE(button.interactable());
}

TEST_F(ButtonBehaviourTest, RescalerIgnoresAReleaseItDidNotSeePressed) {
    Engine::GameObject& element = Element();
    auto& rescaler = element.AddComponent<ButtonRescaler>();
    Engine::PointerEventData release;
    // Calls the handler directly, with no press before it. The three frames that follow give a
    // wrongly started animation time to show in the state or the scale.
    rescaler.OnPointerUp(release);
    Frames(3);
    EXPECT_EQ(rescaler.state(), State::NONE);
    EXPECT_FALSE(rescaler.isClicked());
    EXPECT_EQ(element.rectTransform().localScale(), Engine::Vector2(1, 1));
}

TEST_F(ButtonBehaviourTest, RescalerFollowsTheCurveOfTheCurrentState) {
    struct Case {
        ButtonRescaler::WorkStyle style;
        Engine::Vector2 baseScale;
        float pressedAfterOneFrame;  // the scale's x after the press frame (curve at 0.25)
    };
    // PERCENT multiplies the base scale by the curve value, while NORMAL takes the curve value as
    // the scale itself. With a base of 2 and a curve value of 0.9 that gives 1.8 and 0.9.
    const Case cases[] = {
        {ButtonRescaler::WorkStyle::PERCENT, {2, 2}, 2 * 0.9f},
        {ButtonRescaler::WorkStyle::NORMAL, {2, 2}, 0.9f},
    };
    for (const Case& c : cases) {
        Engine::GameObject& element = UIElement("Element", {0, 0, 100, 100});
        element.rectTransform().localScale(c.baseScale);
        element.AddComponent<Engine::Image>();
        auto& rescaler = element.AddComponent<ButtonRescaler>();
        rescaler.TimeOfAnim = 1;
        rescaler.Style = c.style;
        // Over one second the press curve falls from 1 to 0.6 and the back curve rises from 0.6 to
        // 1. After 0.25 s they stand at 1 - 0.1 = 0.9 and 0.6 + 0.1 = 0.7.
        rescaler.OnClickCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0.6f);
        rescaler.OnBackCurve = Engine::AnimationCurve::Linear(0, 0.6f, 1, 1);
        EXPECT_EQ(rescaler.baseScale(), c.baseScale);

        input.Press({c.baseScale.x * 10, 10});
        Frame(0.25);
        EXPECT_EQ(rescaler.state(), State::OnClick);
        EXPECT_TRUE(rescaler.isClicked());
        // Compared by address: GetCurve has to return the member curve itself, not an equal copy.
        EXPECT_EQ(&rescaler.GetCurve(), &rescaler.OnClickCurve);
        EXPECT_FLOAT_EQ(element.rectTransform().localScale().x, c.pressedAfterOneFrame);

        Frames(3, 0.3);  // 1.15 s: the last frame evaluates past the end, where the curve holds 0.6
        // Dividing by 0.9 recovers the style's multiplier, 2 for PERCENT and 1 for NORMAL, so the
        // held scale is 1.2 or 0.6.
        EXPECT_FLOAT_EQ(element.rectTransform().localScale().y, c.pressedAfterOneFrame / 0.9f * 0.6f);
        Frame(0.3);
        EXPECT_EQ(rescaler.state(), State::NONE);

        input.Release({c.baseScale.x * 10, 10});
        Frame(0.25);
        EXPECT_EQ(rescaler.state(), State::OnBack);
        EXPECT_FALSE(rescaler.isClicked());
        EXPECT_EQ(&rescaler.GetCurve(), &rescaler.OnBackCurve);
        EXPECT_FLOAT_EQ(element.rectTransform().localScale().x, c.pressedAfterOneFrame / 0.9f * 0.7f);
        // 0.25 + 4 x 0.3 = 1.45 s, far enough past the one-second curve for the state to fall back
        // to NONE. NORMAL then rests at 1, not at its base scale of 2.
        Frames(4, 0.3);
        EXPECT_EQ(rescaler.state(), State::NONE);
        EXPECT_FLOAT_EQ(element.rectTransform().localScale().x, c.pressedAfterOneFrame / 0.9f);
        // The destruction is completed by the frame. Without it, the next case would put its
        // element in the same place while this one is still there.
        Engine::Destroy(element);
        Frame();
    }
}

/// What makes an element draggable (a scroll view, say): begin-drag goes only to such elements.
class Draggable final : public Engine::ComponentOf<Draggable>, public Engine::IDragHandler {
public:
    void OnDrag(Engine::PointerEventData&) override {}
};

TEST_F(ButtonBehaviourTest, ExtendedButtonRaisesItsPointerEvents) {
    Engine::GameObject& element = Element();
    element.AddComponent<Draggable>();
    auto& extended = element.AddComponent<Helpers::UI::ButtonExtended>();
    std::vector<std::string> raised;
    extended.OnPointerDown.Add([&] { raised.emplace_back("down"); });
    extended.OnPointerUp.Add([&] { raised.emplace_back("up"); });
    extended.OnPointerSelect.Add([&] { raised.emplace_back("select"); });
    extended.OnBeginDragHandler.Add([&] { raised.emplace_back("drag"); });

    input.Press(Inside);
    Frame();
    input.Move({Inside.x + 30, Inside.y});
    Frame();
    input.Release({Inside.x + 30, Inside.y});
    Frame();
    // Select comes before down within the same press, and the drag begins only after the pointer
    // has moved.
    EXPECT_EQ(raised, (std::vector<std::string>{"select", "down", "drag", "up"}));
}

class ClickRecorder final : public Engine::ComponentOf<ClickRecorder>, public IClickableButtons {
public:
    // Owned by the test. It must be set before the first click, because both handlers write
    // through it without a null check.
    std::vector<std::string>* clicks = nullptr;
    void OnRightClickItem() override { clicks->push_back(gameObject().name() + " right"); }
    void OnLeftClickItem() override { clicks->push_back(gameObject().name() + " left"); }
};

TEST_F(ButtonBehaviourTest, ClickableButtonForwardsPrimaryAndSecondaryClicksToEveryReceiverOfItsTarget) {
    std::vector<std::string> clicks;
    Engine::GameObject& target = Create("Target");
    // Two recorders on one target show that each receiver is called, and the object name in each
    // entry shows that a click on Element reached Target.
    target.AddComponent<ClickRecorder>().clicks = &clicks;
    target.AddComponent<ClickRecorder>().clicks = &clicks;
    Element().AddComponent<ClickableButton>().ui = &target;

    // Button 0 counts as left and 1 as right. Button 2 is pressed and released the same way but
    // adds nothing, so the two receivers leave four entries, not six.
    for (int button : {0, 1, 2}) {
        input.Press(Inside, 0, button);
        Frame();
        input.Release(Inside, 0, button);
        Frame();
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"Target left", "Target left", "Target right", "Target right"}));
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
