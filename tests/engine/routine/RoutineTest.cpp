/*
 * Drives coroutine routines through a real engine loop and checks when they resume, how they nest,
 * and what stops them. Routines report through Runner::Note, which stamps the frame number on a
 * journal line, so comparing whole lists checks order and timing together. StartCoroutine runs a
 * routine at once up to its first wait, which is why lines written before the first frame carry
 * @0. Tests then step the loop with Frames and, where a routine should be gone, also ask the
 * scheduler for its running count.
 */
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/EngineFixture.h"
#include "engine/scene/IEngineSystem.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Engine::Testing {

using Tapstride::Testing::LogCapture;
namespace {

using Lines = std::vector<std::string>;

/// Runs routines handed to it; the journal says when each step ran (frame number).
class Runner final : public ComponentOf<Runner> {
public:
    explicit Runner(Journal& into) : journal(&into) {}
    Journal* journal;
    int updates = 0;

    void Note(const std::string& what) { journal->Add(what + "@" + std::to_string(Time::frameCount())); }

protected:
    void Update() override { ++updates; }
};

Routine WaitSeconds(Runner* self, float seconds) {
    self->Note("start");
    co_await WaitForSeconds{seconds};
    // Turns the wait into whole eighths for the label: 0.375 * 8 = 3 gives "after 3/8s". The cast
    // truncates, so waits that are not multiples of an eighth would get a misleading label.
    self->Note("after " + std::to_string(static_cast<int>(seconds * 8)) + "/8s");
}

// Has no exit of its own and waits before it notes, so the first tick comes one frame after the
// start and only outside action ends it.
Routine Forever(Runner* self) {
    for (;;) {
        co_await NextFrame{};
        self->Note("tick");
    }
}

class Routines : public EngineFixture {
protected:
    // These references are initialized in declaration order: the object needs the base fixture's
    // scene, and the runner needs the object.
    GameObject& object = scene.CreateRoot("Object");
    Runner& runner = object.AddComponent<Runner>(journal);

    // Eighths of a second add up exactly, so waits end in a predictable frame.
    void Frames(int count, double seconds = 0.125) {
        for (int i = 0; i < count; ++i)
            loop.RunFrame(seconds);
    }
};

TEST_F(Routines, WaitForSecondsResumesInTheFirstFrameThatReachesTheTime) {
    // Moves the clock to frame 1 so the start is not at zero. The wait then needs 0.375 / 0.125 =
    // 3 more frames and ends in frame 4.
    Frames(1);
    runner.StartCoroutine(WaitSeconds(&runner, 0.375f));
    Frames(5);
    EXPECT_EQ(journal.lines, (Lines{"start@1", "after 3/8s@4"}));
}

TEST_F(Routines, NextFrameAndNestedRoutinesShareTheOwnersClock) {
    // The runner comes in as a parameter because parameters are copied into the coroutine frame,
    // while captures stay in the lambda object and would tie the routine to its lifetime.
    auto nested = [](Runner* self) -> Routine {
        self->Note("outer");
        // The inner routine starts in the same frame as the outer one. Its 0.25 s take two frames,
        // and the outer one goes on in frame 2 straight to NextFrame, hence "outer done@3".
        co_await WaitSeconds(self, 0.25f);
        co_await NextFrame{};
        self->Note("outer done");
    };
    runner.StartCoroutine(nested(&runner));
    Frames(5);
    EXPECT_EQ(journal.lines, (Lines{"outer@0", "start@0", "after 2/8s@2", "outer done@3"}));
}

TEST_F(Routines, WaitUntilChecksNowAndThenAfterEachUpdate) {
    auto waiter = [](Runner* self) -> Routine {
        // The third Update happens in frame 3 and the condition is checked after it, so the
        // routine resumes in that same frame.
        co_await WaitUntil{[self] { return self->updates >= 3; }};
        self->Note("three updates");
        // Already true when reached, so the routine goes on without losing a frame and the next
        // line is still @3.
        co_await WaitUntil{[] { return true; }};
        self->Note("no wait");
        co_await WaitWhile{[self] { return self->updates < 5; }};
        self->Note("five updates");
    };
    runner.StartCoroutine(waiter(&runner));
    Frames(6);
    EXPECT_EQ(journal.lines, (Lines{"three updates@3", "no wait@3", "five updates@5"}));
}

TEST_F(Routines, EndOfFrameComesAfterRenderingEachFrame) {
    struct RenderProbe final : IEngineSystem {
        Journal* journal;
        void EndRender(RenderContext&) override { journal->Add("render@" + std::to_string(Time::frameCount())); }
    } probe;
    probe.journal = &journal;
    loop.AddSystem(probe);
    auto atEnd = [](Runner* self) -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await WaitForEndOfFrame{};
            self->Note("end");
        }
    };
    // One frame runs before the start so that the routine begins between frames, with the count at
    // 1. Its first end of frame is therefore that of frame 2, after the render line.
    Frames(1);
    journal.Clear();
    runner.StartCoroutine(atEnd(&runner));
    Frames(3);
    // The probe is a local and dies before the fixture's loop, so it has to leave the loop here.
    loop.RemoveSystem(probe);
    EXPECT_EQ(journal.lines, (Lines{"render@2", "end@2", "render@3", "end@3", "render@4"}));
}

TEST_F(Routines, TimeScaleSlowsScaledWaitsButNotRealtimeOnes) {
    auto realtime = [](Runner* self) -> Routine {
        co_await WaitForSecondsRealtime{0.3f};
        self->Note("realtime");
    };
    // At half speed a 0.125 s frame adds 0.0625 s of scaled time, so 0.375 s take 6 frames. The
    // realtime wait ignores the scale: two frames give 0.25 s, the third gives 0.375 s and passes
    // 0.3.
    Time::timeScale(0.5f);
    runner.StartCoroutine(WaitSeconds(&runner, 0.375f));
    runner.StartCoroutine(realtime(&runner));
    Frames(7);
    Time::timeScale(1);
    EXPECT_EQ(journal.lines, (Lines{"start@0", "realtime@3", "after 3/8s@6"}));
}

TEST_F(Routines, ADisabledComponentKeepsItsRoutinesRunning) {
    runner.StartCoroutine(Forever(&runner));
    runner.enabled(false);
    Frames(2);
    EXPECT_EQ(journal.lines, (Lines{"tick@1", "tick@2"}));
    // Zero updates proves the component really was disabled while its routine kept ticking.
    EXPECT_EQ(runner.updates, 0);
}

// Each way an owner can go away ends its routines for good.
struct OwnerLoss {
    const char* name;
    // A plain function pointer, so the lambdas in the value list must not capture anything.
    void (*lose)(GameObject& object);
    bool reactivate; // coming back must not revive the routine either
};

class RoutineOwnerLoss : public Routines, public ::testing::WithParamInterface<OwnerLoss> {};

TEST_P(RoutineOwnerLoss, StopsTheRoutineForGood) {
    RoutineHandle handle = runner.StartCoroutine(Forever(&runner));
    Frames(1);
    GetParam().lose(object);
    Frames(1); // a destroyed object still exists, and would tick, until this frame ends
    journal.Clear();
    if (GetParam().reactivate) object.SetActive(true);
    Frames(3);
    EXPECT_TRUE(journal.lines.empty());
    // The handle and the count are both checked, since a silent journal alone would not tell a
    // stopped routine from one that is still held by the scheduler.
    EXPECT_FALSE(loop.routines().IsRunning(handle));
    EXPECT_EQ(loop.routines().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineOwnerLoss,
    ::testing::Values(OwnerLoss{"Deactivated", [](GameObject& o) { o.SetActive(false); }, true},
                      OwnerLoss{"ParentDeactivated",
                                [](GameObject& o) {
                                    GameObject& parent = o.scene()->CreateRoot("Parent");
                                    o.SetParent(&parent);
                                    // Only the new parent is switched off; the object gets no
                                    // SetActive call itself, so the routine has to end through the
                                    // hierarchy.
                                    parent.SetActive(false);
                                },
                                false},
                      OwnerLoss{"Destroyed", [](GameObject& o) { Destroy(o); }, false},
                      OwnerLoss{"StoppedByHand", [](GameObject& o) { o.GetComponent<Runner>()->StopAllCoroutines(); },
                                false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Routines, ARoutineThatDeactivatesItsObjectEndsAtItsNextWait) {
    auto selfStopping = [](Runner* self) -> Routine {
        co_await NextFrame{};
        // Deactivating the owner does not cut into code that is already running. The routine
        // reaches its next co_await, which is why "still running" is logged and "never" is not.
        self->gameObject().SetActive(false);
        self->Note("still running");
        co_await NextFrame{};
        self->Note("never");
    };
    runner.StartCoroutine(selfStopping(&runner));
    Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"still running@1"}));
    EXPECT_EQ(loop.routines().runningCount(), 0u);
}

TEST_F(Routines, StopCoroutineEndsOnlyThatRoutineAndStaleHandlesDoNothing) {
    RoutineHandle first = runner.StartCoroutine(Forever(&runner));
    runner.StopCoroutine(first);
    RoutineHandle second = runner.StartCoroutine(Forever(&runner));
    runner.StopCoroutine(first); // the slot was reused by `second`
    Frames(1);
    // One line proves both halves: two would mean the first routine still ticks, none that the
    // stale handle stopped the second.
    EXPECT_EQ(journal.lines, (Lines{"tick@1"}));
    EXPECT_TRUE(loop.routines().IsRunning(second));
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    auto failing = [](Runner* self) -> Routine {
        co_await NextFrame{};
        self->Note("before");
        throw std::runtime_error("broken wait");
    };
    auto caller = [](Runner* self, Routine inner) -> Routine {
        // The inner routine is handed over by move. Its exception comes out at this await and ends
        // the caller too, so the line below it is not logged and nothing is left running.
        co_await std::move(inner);
        self->Note("not reached");
    };
    LogCapture capture;
    runner.StartCoroutine(caller(&runner, failing(&runner)));
    Frames(2);
    EXPECT_EQ(journal.lines, (Lines{"before@1"}));
    EXPECT_TRUE(capture.Contains("on 'Object' failed: broken wait"));
    EXPECT_EQ(loop.routines().runningCount(), 0u);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    object.SetActive(false);
    LogCapture capture;
    RoutineHandle handle = runner.StartCoroutine(Forever(&runner));
    // A refused start does not throw: the caller gets an invalid handle and one error in the log.
    EXPECT_FALSE(handle.valid());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(loop.routines().runningCount(), 0u);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
