/*
 * Drives an Animator on a small window with a Glow child and checks what it writes to their
 * transform, canvas group, image and active flag. States begin through Play, SetTrigger, SetBool
 * or the default, and time moves through Advance directly or through scene frames. The tests also
 * pin what happens across disabling, deactivation and unknown names.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/LiveScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Engine {

using Tapstride::Testing::LogCapture;
namespace {

// The controller is static because the animator is handed a pointer to it, which has to stay valid
// for as long as a fixture uses it. The Nothing state animates scale alone, which lets a test see
// which values it leaves untouched.
const AnimatorController& Window() {
    static const AnimatorController controller(nlohmann::json::parse(R"({
        "default": "Nothing",
        "states": [
            {"name": "Nothing", "tracks": [{"property": "localScale", "keys": [{"time": 0, "value": 1}]}]},
            {"name": "animacjaokna", "next": "Nothing", "tracks": [
                {"property": "localScale", "keys": [{"time": 0, "value": 0.8}, {"time": 0.2, "value": 1.2}]},
                {"property": "canvasGroupAlpha", "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1}]},
                {"path": "Glow", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.1, "value": true}]},
                {"path": "Glow", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 0.5}]}
            ]},
            {"name": "spin", "loop": true, "length": 1, "tracks": [
                {"property": "localRotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": -360}]}]}
        ],
        "triggers": {"open": "animacjaokna"},
        "bools": {"spinning": {"true": "spin", "false": "Nothing"}}
    })"), "anim/window.json");
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Assigning the controller comes last, once the CanvasGroup and the Image that its tracks
    // write to are in place.
    AnimatorTest() : window(live.Create("Window")), glow(window.AddChild("Glow")) {
        window.AddComponent<CanvasGroup>();
        glow.AddComponent<Image>();
        animator = &window.AddComponent<Animator>();
        animator->runtimeAnimatorController(&Window());
    }
    float Scale() const { return window.rectTransform().localScale().x; }

    // Has to stay declared before the two references, since members are initialised in declaration
    // order and window is created from it.
    Testing::LiveScene live;
    GameObject& window;
    GameObject& glow;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, AStateWritesItsValuesOverTimeAndGoesOnToItsNextState) {
    EXPECT_EQ(animator->GetCurrentState(), "Nothing") << "the default state starts at once";
    animator->Play("animacjaokna");
    EXPECT_FLOAT_EQ(Scale(), 0.8F) << "written as soon as it is played";
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_FLOAT_EQ(window.GetComponent<CanvasGroup>()->alpha(), 0);

    animator->Advance(0.05F);
    // A quarter of the 0.2 s has passed: 0.8 + 0.25 * 0.4 = 0.9.
    EXPECT_FLOAT_EQ(Scale(), 0.9F);
    EXPECT_FALSE(glow.activeSelf()) << "activation holds until its key";
    animator->Advance(0.05F);
    EXPECT_TRUE(glow.activeSelf());
    // At 0.1 s the image alpha is halfway from 0 to 0.5.
    EXPECT_FLOAT_EQ(glow.GetComponent<Image>()->color().a, 0.25F);
    EXPECT_TRUE(animator->IsPlaying());

    // This brings the total to 0.25 s, past the 0.2 s length. The group alpha was 0.5 before this
    // step, so finding 1 afterwards shows that the ending state writes its final values before the
    // next one takes over.
    animator->Advance(0.15F);
    EXPECT_EQ(animator->GetCurrentState(), "Nothing");
    EXPECT_FLOAT_EQ(Scale(), 1.0F);
    EXPECT_FLOAT_EQ(window.GetComponent<CanvasGroup>()->alpha(), 1) << "the next state leaves what it does not animate";
}

TEST_F(AnimatorTest, LoopingStatesWrapAndPlayingAgainRestarts) {
    animator->SetBool("spinning", true);
    EXPECT_EQ(animator->GetCurrentState(), "spin");
    // 1.25 s wraps to 0.25 s in a one-second loop, and a quarter of -360 is -90.
    animator->Advance(1.25F);
    EXPECT_FLOAT_EQ(window.rectTransform().localRotation(), -90);
    EXPECT_TRUE(animator->IsPlaying());
    animator->SetBool("spinning", true); // unchanged: no restart
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.25F);
    // Play restarts even the state that is already running, unlike setting a bool to the value it
    // has.
    animator->Play("spin");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0);
    animator->SetBool("spinning", false);
    EXPECT_EQ(animator->GetCurrentState(), "Nothing");
    animator->SetTrigger("open");
    EXPECT_EQ(animator->GetCurrentState(), "animacjaokna");
}

TEST_F(AnimatorTest, ADisabledAnimatorWritesNothingAndStartsOverWhenEnabled) {
    animator->Play("animacjaokna");
    animator->Advance(0.1F);
    animator->enabled(false);
    // A scale that no state produces, so any write by the disabled animator during the frame would
    // show.
    window.rectTransform().localScale({3, 3});
    live.Frame(0.1);
    EXPECT_FLOAT_EQ(Scale(), 3);
    animator->enabled(true);
    // Enabling goes back to the default state rather than resuming animacjaokna at 0.1 s, and
    // writes that state's scale of 1 at once.
    EXPECT_EQ(animator->GetCurrentState(), "Nothing");
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(AnimatorTest, AStateAskedForBeforeActivationWinsOverTheDefault) {
    window.SetActive(false);
    // The request is kept while the object is inactive and takes effect on activation, starting at
    // time 0 with scale 0.8. One frame of 0.1 s then reaches the midpoint, 1.0.
    animator->Play("animacjaokna");
    window.SetActive(true);
    EXPECT_EQ(animator->GetCurrentState(), "animacjaokna");
    EXPECT_FLOAT_EQ(Scale(), 0.8F);
    live.Frame(0.1);
    EXPECT_NEAR(Scale(), 1.0F, 1e-4F) << "frames advance it";
}

TEST_F(AnimatorTest, UnknownStatesAndTriggersAreReportedAndChangeNothing) {
    // Created before the calls so that their messages are captured.
    LogCapture log;
    animator->Play("nope");
    animator->SetTrigger("close");
    EXPECT_EQ(animator->GetCurrentState(), "Nothing");
    EXPECT_TRUE(log.Contains("Animator on 'Window' has no state 'nope' in anim/window.json"));
    EXPECT_TRUE(log.Contains("has no trigger 'close'"));
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
