/*
 * Checks the order of stages inside a frame of EngineLoop, the fixed-step accumulator, the clock
 * and the handling of registered systems. A system, a renderer and a component write to one shared
 * journal, so a single list shows how their callbacks interleave. FrameOrder attaches its system,
 * renderer and scripted input before each test, while FixedSteps uses the plain fixture and counts
 * FixedUpdate calls. Tests often run one frame first and clear the journal, so that start-up lines
 * stay out of the comparison.
 */
#include "engine/scene/EngineLoop.h"

#include <gtest/gtest.h>

#include "engine/backend/RecordingRenderer.h"
#include "engine/backend/ScriptedInputSource.h"
#include "engine/core/Time.h"
#include "engine/scene/EngineFixture.h"
#include "engine/scene/IEngineSystem.h"
#include "engine/scene/RenderContext.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

using Lines = std::vector<std::string>;

struct JournalSystem final : IEngineSystem {
    explicit JournalSystem(Journal& into) : journal(&into) {}
    Journal* journal;
    void FixedStep() override { journal->Add("system.FixedStep"); }
    void BeforeUpdate() override { journal->Add("system.BeforeUpdate"); }
    void Layout() override { journal->Add("system.Layout"); }
    void BeginRender(RenderContext&) override { journal->Add("system.BeginRender"); }
    void EndRender(RenderContext&) override { journal->Add("system.EndRender"); }
    void EndOfFrame() override { journal->Add("system.EndOfFrame"); }
};

struct JournalRenderer final : RecordingRenderer {
    explicit JournalRenderer(Journal& into) : journal(&into) {}
    Journal* journal;
    void Render(const DrawList& list) override {
        // The base call keeps the recording that lastFrame() is later asked for.
        RecordingRenderer::Render(list);
        journal->Add("renderer.Render");
    }
};

/// Draws one quad and notes every stage of its frame, routines included.
class Stages final : public ComponentOf<Stages> {
public:
    explicit Stages(Journal& into) : journal(&into) {}
    Journal* journal;

    void Render(RenderContext& context) override {
        journal->Add("component.Render");
        // Four vertices for one quad give the renderer something to draw; the recorded frame is
        // expected to hold one entry.
        context.AddGeometry().vertices.resize(4);
    }
    void RenderAfterChildren(RenderContext&) override { journal->Add("component.RenderAfterChildren"); }
    void OnApplicationFocus(bool focused) override { journal->Add(focused ? "focus" : "focus lost"); }
    void OnApplicationPause(bool paused) override { journal->Add(paused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { journal->Add("quit"); }

protected:
    // Both routines begin in the component's first frame. End resumes at the end of that same
    // frame, Next in the frame after it, so their lines fall into different frames.
    void Start() override {
        StartCoroutine(Next());
        StartCoroutine(End());
    }
    void FixedUpdate() override { journal->Add("component.FixedUpdate"); }
    void Update() override { journal->Add("component.Update"); }
    void OnDestroy() override { journal->Add("component.OnDestroy"); }

private:
    Routine Next() {
        co_await NextFrame{};
        journal->Add("routine.NextFrame");
    }
    Routine End() {
        co_await WaitForEndOfFrame{};
        journal->Add("routine.EndOfFrame");
    }
};

class FrameOrder : public EngineFixture {
protected:
    JournalSystem system{journal};
    JournalRenderer renderer{journal};
    ScriptedInputSource input;

    void SetUp() override {
        loop.AddSystem(system);
        loop.renderer(&renderer);
        loop.inputSource(&input);
    }
    // The system is a member of this derived fixture and is destroyed before the base's loop, so
    // it has to be taken out while both still exist.
    void TearDown() override { loop.RemoveSystem(system); }
};

TEST_F(FrameOrder, RunsEveryStageInItsPlace) {
    scene.CreateRoot("Object").AddComponent<Stages>(journal);
    Frame(); // Start runs here; its routines wait for the next frame and this frame's end
    journal.Clear();
    // Queued before the frame, yet the object still goes through every stage of it; OnDestroy
    // comes last, after system.EndOfFrame. No routine.EndOfFrame line appears because that routine
    // finished in the first frame.
    Destroy(scene.GetRoot(0));
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"system.FixedStep", "component.FixedUpdate", "system.BeforeUpdate",
                                    "component.Update", "routine.NextFrame", "system.Layout", "system.BeginRender",
                                    "component.Render", "component.RenderAfterChildren", "system.EndRender",
                                    "renderer.Render", "system.EndOfFrame", "component.OnDestroy"}));
    EXPECT_EQ(renderer.lastFrame().size(), 1u);
}

TEST_F(FrameOrder, EndOfFrameRoutinesRunAfterTheDeviceDrew) {
    scene.CreateRoot("Object").AddComponent<Stages>(journal);
    Frame();
    // Only the last three lines matter here, as the start of the first frame is covered elsewhere.
    auto tail = std::vector<std::string>(journal.lines.end() - 3, journal.lines.end());
    EXPECT_EQ(tail, (Lines{"renderer.Render", "routine.EndOfFrame", "system.EndOfFrame"}));
}

TEST_F(FrameOrder, AppEventsReachActiveComponentsBeforeUpdate) {
    scene.CreateRoot("Object").AddComponent<Stages>(journal);
    GameObject& hidden = scene.CreateRoot("Hidden");
    hidden.AddComponent<Stages>(journal);
    // Hidden before its first frame. If events reached it as well, their lines would be doubled
    // and the comparison of the first six would fail.
    hidden.SetActive(false);
    Frame();
    journal.Clear();
    input.App(AppEvent::FocusLost);
    input.App(AppEvent::Paused);
    input.App(AppEvent::Resumed);
    input.App(AppEvent::FocusGained);
    input.App(AppEvent::QuitRequested);
    Frame();
    Lines expected{"focus lost", "paused", "resumed", "focus", "quit", "system.FixedStep"};
    // Five events and then the first stage of the frame: this shows that events arrive even before
    // the fixed steps, not just before Update.
    EXPECT_EQ(Lines(journal.lines.begin(), journal.lines.begin() + 6), expected);
    EXPECT_TRUE(loop.quitRequested());
}

// Fixed steps per frame for a run of frame times; the leftover carries over, a backlog past the cap is dropped.
struct StepCase {
    const char* name;
    std::vector<double> frames;
    float timeScale;
    std::vector<int> steps;
};

class FixedSteps : public EngineFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, FollowTheAccumulator) {
    // The hook captures this by reference, and it is set back to zero before each frame to give a
    // count per frame.
    int steps = 0;
    Record(scene.CreateRoot("Counter"), "c").onFixedUpdate = [&](Recorder&) {
        ++steps;
        // Inside a fixed step deltaTime is the step length, however long the frame itself was.
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        EXPECT_TRUE(Time::inFixedTimeStep());
    };
    loop.maxFixedStepsPerFrame(5);
    Time::timeScale(GetParam().timeScale);
    std::vector<int> perFrame;
    for (double seconds : GetParam().frames) {
        steps = 0;
        loop.RunFrame(seconds);
        perFrame.push_back(steps);
    }
    EXPECT_EQ(perFrame, GetParam().steps);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

// LeftoverCarries: 0.05 s gives 2 steps and leaves 0.01, the next 0.05 makes 0.06 and 3 steps,
// then 0.01 gives none and another 0.01 completes one. CapDropsBacklog: the long frame stops at 5
// steps, and the next runs 1 instead of catching up. HalfSpeed: 0.04 * 0.5 = 0.02, one step per
// frame.
INSTANTIATE_TEST_SUITE_P(EngineLoop, FixedSteps,
                         ::testing::Values(StepCase{"OnePerStep", {0.02, 0.02, 0.02}, 1, {1, 1, 1}},
                                           StepCase{"LeftoverCarries", {0.05, 0.05, 0.01, 0.01}, 1, {2, 3, 0, 1}},
                                           StepCase{"ShortFrames", {0.008, 0.008, 0.008}, 1, {0, 0, 1}},
                                           StepCase{"CapDropsBacklog", {0.3, 0.02}, 1, {5, 1}},
                                           StepCase{"PausedTime", {0.1, 0.1}, 0, {0, 0}},
                                           StepCase{"HalfSpeed", {0.04, 0.04}, 0.5f, {1, 1}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(FrameOrder, TimeAdvancesPerFrame) {
    loop.RunFrame(0.5);
    EXPECT_EQ(Time::frameCount(), 1u);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime()) << "a stall is capped";
    // The cap applies to deltaTime only; unscaled and real time keep the full half second.
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.5);
    Time::timeScale(2);
    loop.RunFrame(0.1);
    Time::timeScale(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    // Game time adds up the capped and scaled deltas, so it is the cap from the first frame plus
    // 0.1 * 2 = 0.2 from the second.
    EXPECT_NEAR(Time::time(), Time::maximumDeltaTime() + 0.2, 1e-6);
}

TEST_F(FrameOrder, SystemsRunByOrderAndJoinOrLeaveBetweenPasses) {
    struct Named final : IEngineSystem {
        Named(Journal& j, std::string n) : journal(&j), name(std::move(n)) {}
        Journal* journal;
        std::string name;
        EngineLoop* loop = nullptr;
        IEngineSystem* replacement = nullptr;
        void BeforeUpdate() override {
            journal->Add(name);
            // Only the early system gets a loop, so the others just write their name.
            if (!loop) return;
            // The system leaves the list while that list is being walked, so the pass must cope
            // with both the removal and the addition that follows.
            loop->RemoveSystem(*this);
            loop->AddSystem(*replacement, -20);
        }
    };
    Named late(journal, "late"), early(journal, "early"), middle(journal, "middle"), joiner(journal, "joiner");
    early.loop = &loop;
    early.replacement = &joiner;
    // Keeps system.BeforeUpdate and its other lines out of this journal. TearDown removes the same
    // system again, so the test relies on a repeated removal being accepted.
    loop.RemoveSystem(system);
    loop.AddSystem(late, 10);
    loop.AddSystem(early, -10);
    loop.AddSystem(middle, 10);
    Frame();
    Frame();
    // These are locals and would be gone before the loop, so they must leave it first. The early
    // system already removed itself.
    for (IEngineSystem* s : std::initializer_list<IEngineSystem*>{&late, &middle, &joiner})
        loop.RemoveSystem(*s);
    // The fixture's renderer stays attached and adds a line per frame, which is dropped here to
    // leave only system names.
    std::erase(journal.lines, "renderer.Render");
    // The first frame gives early, late, middle. Joiner has the lowest order, -20, but arrived
    // during that pass, so it leads only in the second: joiner, late, middle.
    EXPECT_EQ(journal.lines, (Lines{"early", "late", "middle", "joiner", "late", "middle"}))
        << "equal orders keep registration order; a system added mid-pass waits for the next pass";
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
