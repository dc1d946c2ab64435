// Shoe cleaning: dirt that builds up from taps on a nearly full combo bar, and the brush of combo mode
// that scrubs it off and pays for the scrubbing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TapFixture.h"

namespace Quorlan::Tapstride::Testing {
namespace {

// Sets up a sneaker and a combo bar that a hundred clicks fill, then drives fingers over the
// screen and watches the dirt, the brush and the account's cash. Taps on the sneaker fill the bar
// and, once it is nearly full, add dirt. A tap on the soap button starts combo mode, and from then
// on a moving finger carries a brush whose travel removes dirt and pays cash. Scrubbing tests
// therefore call StartCombo before Scrub, and Scrub leaves the finger down for the test to move,
// release or cancel.
class ShoeCleaningTest : public TapFixture {
protected:
    ShoeCleaningTest() {
        MakeSneaker();
        MakeComboBar(100, 10);
        Frame();
    }

    void FillComboBar(int taps) {
        // Clicks the bar directly instead of tapping the sneaker, so the bar can be brought to a
        // chosen level without running a frame for each click.
        for (int i = 0; i < taps; ++i)
            combo->Click();
    }
    void StartCombo() {
        // A hundred clicks fill the bar from empty. Clicks beyond full do no harm, so this also
        // works on a bar that is partly filled.
        FillComboBar(100);
        Tap(OnSoapButton);
        ASSERT_TRUE(combo->IsCombo());
    }
    /// One finger down at `from`, then moved by each step, one frame per step.
    void Scrub(Engine::Vector2 from, std::initializer_list<Engine::Vector2> steps) {
        input.Press(from);
        Frame();
        // Steps add up from the starting point, so they are offsets and not screen positions. An
        // empty list only puts the finger down.
        Engine::Vector2 at = from;
        for (Engine::Vector2 step : steps) {
            at += step;
            input.Move(at);
            Frame();
        }
    }
};

TEST_F(ShoeCleaningTest, TapsAddDirtOnlyOnceTheComboBarIsNinetyPercentFull) {
    FillComboBar(88);
    Tap(OnSneaker); // the bar reaches 89 %
    EXPECT_EQ(dirt->Dirt(), 0);

    // The tap that brings the bar to 90 already counts as a dirty one. With the 99 below it makes
    // a hundred taps of 0.01 each.
    Tap(OnSneaker); // 90 %
    EXPECT_FLOAT_EQ(dirt->Dirt(), 0.01f);

    for (int i = 0; i < 99; ++i)
        Tap(OnSneaker);
    EXPECT_NEAR(dirt->Dirt(), 1, 1e-5f) << "a hundred dirty taps make it fully dirty";
    Tap(OnSneaker);
    EXPECT_EQ(dirt->Dirt(), 1) << "and no dirtier";
}

TEST_F(ShoeCleaningTest, TheBrushFollowsTheFingerOnlyDuringComboModeAndGoesWithIt) {
    Scrub({200, 200}, {{10, 0}});
    EXPECT_EQ(brushes->Brush(), nullptr) << "no brush outside combo mode";
    input.Release({210, 200});
    Frame();

    StartCombo();
    // The second step does not move, which checks that a finger held still keeps its brush.
    Scrub({200, 200}, {{30, 0}, {0, 0}});
    Engine::GameObject* shown = brushes->Brush();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parent(), effectCanvas);
    EXPECT_EQ(shown->GetSiblingIndex(), effectCanvas->childCount() - 1);
    EXPECT_EQ(shown->rectTransform().position(), Engine::Vector2(230, 200));

    input.Release({230, 200});
    Frame();
    EXPECT_NE(brushes->Brush(), nullptr) << "an ended touch leaves the brush where it was";
    Frame();
    EXPECT_EQ(brushes->Brush(), nullptr) << "with no finger left it goes";

    Scrub({100, 100}, {});
    // An ObjectRef turns empty when its object is destroyed, so this tells a destroyed brush from
    // one that was merely let go of.
    Engine::ObjectRef<Engine::GameObject> second(brushes->Brush());
    ASSERT_TRUE(second);
    input.Cancel({100, 100});
    Frame();
    Frame();
    EXPECT_FALSE(second) << "a cancelled touch takes its brush";

    Scrub({100, 100}, {});
    Engine::ObjectRef<Engine::GameObject> third(brushes->Brush());
    // 700 frames of 0.02 seconds make 14 seconds.
    Frames(700, 0.02); // combo mode runs out with the finger still down
    EXPECT_FALSE(combo->IsCombo());
    EXPECT_FALSE(third);
    EXPECT_EQ(brushes->Brush(), nullptr);
}

TEST_F(ShoeCleaningTest, ScrubbingPaysAFifthOfASecondsIncomeAtLeastOnePerPayout) {
    struct Case {
        float perSecond;
        float bonus;
        float payout;
    };
    // The payout is income times bonus divided by 5, but at least 1: 50 * 1.1 / 5 = 11, then 2 * 1
    // / 5 = 0.4 raised to 1, then 1000 * 2 / 5 = 400.
    const Case cases[] = {{50, 1.1f, 11}, {2, 1, 1}, {1000, 2, 400}};
    StartCombo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perSecond);
        settings.setValue("dollars_per_second", Config::Value{c.perSecond});
        settings.setValue("accessories_bonus", Config::Value{c.bonus});
        const float before = account->Cash();

        // The two steps travel 3 and 4 units. Both pay the same, so the amount does not depend on
        // how far the finger went in a frame.
        Scrub({300, 300}, {{3, 0}, {0, 4}});
        input.Release({303, 304});
        Frame();

        EXPECT_FLOAT_EQ(account->Cash() - before, 2 * c.payout) << "one payout per frame of travel";
    }
}

TEST_F(ShoeCleaningTest, AHiddenMainScreenIsNotScrubbed) {
    // A minigame open over the main screen hides its canvas: fingers on the minigame scrub nothing.
    settings.setValue("dollars_per_second", Config::Value{100.0f});
    // Combo mode is started while the canvas still shows, so that hiding it is the only thing that
    // can stop the scrubbing.
    StartCombo();
    Engine::Canvas* main = canvas->GetComponent<Engine::Canvas>();
    main->enabled(false);
    const double before = account->Cash();
    Scrub({300, 300}, {{3, 0}, {0, 4}});
    EXPECT_EQ(brushes->Brush(), nullptr);
    EXPECT_EQ(account->Cash(), before);
    input.Release({303, 304});
    Frame();

    main->enabled(true);
    Scrub({300, 300}, {{3, 0}});
    EXPECT_GT(account->Cash(), before) << "back on show, it scrubs again";
}

TEST_F(ShoeCleaningTest, AWindowOverTheScreenStopsTheScrubbingAndTakesTheBrush) {
    settings.setValue("dollars_per_second", Config::Value{100.0f});
    StartCombo();
    Scrub({300, 300}, {{3, 0}});
    ASSERT_NE(brushes->Brush(), nullptr);
    const double before = account->Cash();
    const float dirtBefore = dirt->Dirt();

    gate.covered = true; // the shop opened: the finger now drags its list
    // Continues from where Scrub left the finger, which has stayed down since before the window
    // opened.
    Engine::Vector2 at{303, 300};
    for (int i = 0; i < 10; ++i) {
        at += {0, 20};
        input.Move(at);
        Frame();
    }
    EXPECT_EQ(brushes->Brush(), nullptr);
    EXPECT_EQ(account->Cash(), before);
    EXPECT_EQ(dirt->Dirt(), dirtBefore);

    gate.covered = false; // closed again: scrubbing pays once more
    // The same finger goes on without a new press, so payment has to resume in the middle of a
    // touch.
    input.Move(at + Engine::Vector2{5, 0});
    Frame();
    EXPECT_GT(account->Cash(), before);
}

TEST_F(ShoeCleaningTest, TravelUpToHalfAUnitIsCarriedOverToTheNextMove) {
    settings.setValue("dollars_per_second", Config::Value{100.0f});
    StartCombo();
    const float before = account->Cash();

    Scrub({300, 300}, {{0.5f, 0}}); // half a unit exactly is not beyond it
    EXPECT_EQ(account->Cash(), before);
    EXPECT_FLOAT_EQ(brushes->Distance(), 0.5f);

    // A further 0.25 makes 0.75 in all, which is past the half unit and pays 100 / 5 = 20. The
    // whole travel is then cleared, with no 0.25 kept for later.
    input.Move({300.75f, 300});
    Frame();
    EXPECT_EQ(account->Cash(), before + 20);
    EXPECT_EQ(brushes->Distance(), 0);
}

TEST_F(ShoeCleaningTest, ScrubbingTwentyThousandUnitsClearsFullDirt) {
    FillComboBar(90);
    for (int i = 0; i < 100; ++i)
        kebab->Click(OnSneaker);
    const float full = dirt->Dirt();
    ASSERT_GT(full, 0.99f);
    StartCombo();

    // The path counts, not the distance between its ends: 5000 up and 5000 back are 10000 units,
    // half of the full dirt.
    Scrub({0, 0}, {{0, 5000}, {0, -5000}});
    EXPECT_NEAR(dirt->Dirt(), full - 0.5f, 1e-5f);
    // Another 12000 units would remove 0.6 where only about 0.5 is left, so the result has to stop
    // at exactly 0.
    Scrub({0, 0}, {{0, 6000}, {0, -6000}});
    EXPECT_EQ(dirt->Dirt(), 0) << "never below clean";
}

TEST_F(ShoeCleaningTest, TheBrushLeansWithTheVerticalMotionWithinMinusTenAndTwentyDegrees) {
    StartCombo();
    // Chosen to reach each case: 5 leans freely, 50 is cut to 20, -40 is cut to -10, a sideways
    // move brings the lean back to nearly 0, and 12 leans freely again.
    const Engine::Vector2 moves[] = {{0, 5}, {0, 50}, {0, -40}, {30, 0}, {0, 12}};
    // Puts the finger down without moving it, so that a brush exists before the loop reads its
    // rotation.
    Scrub({300, 300}, {});
    Engine::Vector2 at{300, 300};
    for (const Engine::Vector2 move : moves) {
        const float before = brushes->Brush()->rectTransform().localRotation();
        at += move;
        input.Move(at);
        Frame();
        const float lean = brushes->Brush()->rectTransform().localRotation();
        EXPECT_GE(lean, -10);
        EXPECT_LE(lean, 20);
        // The earlier lean carries over only through its small quaternion component.
        const float carried = std::sin(before * std::numbers::pi_v<float> / 360);
        // The carried part is the sine of half the earlier lean. After a lean of -10 it is sin(-5
        // degrees), about -0.087, so the sideways move ends at -0.087 and not at 0.
        EXPECT_NEAR(lean, std::clamp(move.y + carried, -10.0f, 20.0f), 1e-4f) << move.y;
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
