/*
 * Drives scene loading, activation and unloading frame by frame, on a loop that starts without
 * scenes. Scenes are registered as build steps, each of which journals a "build" line and creates
 * a recording root, so the journal tells when objects were built and when they woke. Load and
 * unload calls only queue the work, so the tests run a frame before they look at the outcome.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/EngineFixture.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Engine::Testing {

using Tapstride::Testing::LogCapture;
namespace {

using Lines = std::vector<std::string>;

/// A loop with no scene yet, and scenes registered from recorder-making steps.
class Scenes : public ::testing::Test {
protected:
    // Must stay declared before the loop: members are destroyed in reverse order, and the loop's
    // shutdown makes recorders write here.
    Journal journal;
    EngineLoop loop;

    SceneBuildStep Step(std::string label) {
        // The step holds its own copy of the label but only a pointer to the fixture, so it may
        // run in later frames but not after the fixture is gone.
        return [this, label](Scene& scene) {
            journal.Add("build " + label);
            scene.CreateRoot(label).AddComponent<Recorder>(journal, label);
        };
    }
    void Frame() { loop.RunFrame(0.02); }
};

TEST_F(Scenes, AsyncLoadBuildsStepByStepAndWaitsForActivation) {
    SceneManager::RegisterScene(1, "Main", {Step("a"), Step("b"), Step("c")});
    auto load = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    // Set before the first frame, so the load can finish building without going live.
    load->allowSceneActivation(false);
    int completions = 0;
    load->completed.Add([&](AsyncOperation& op) {
        ++completions;
        EXPECT_TRUE(op.isDone());
    });

    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Frame();
        progress.push_back(load->progress());
    }
    // One step runs per frame and building accounts for 0.9 of the progress, so three steps give
    // 0.3, 0.6 and 0.9. The last 0.1 comes with activation.
    EXPECT_NEAR(progress[0], 0.3f, 1e-6);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6);
    EXPECT_EQ(progress[2], 0.9f);
    EXPECT_EQ(progress[4], 0.9f) << "held at 0.9 until activation is allowed";
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(journal.lines, (Lines{"build a", "build b", "build c"})) << "nothing wakes while held";
    // A built scene that is still held back does not count as a scene yet.
    EXPECT_EQ(SceneManager::sceneCount(), 0u);

    load->allowSceneActivation(true);
    Frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(load->scene(), nullptr);
    EXPECT_TRUE(load->scene()->isLoaded());
    // Although loaded additively, it becomes the active scene because there was none before.
    EXPECT_EQ(SceneManager::GetActiveScene(), load->scene());
    // Waking, Start and the first updates all fall in the frame that activates the scene.
    EXPECT_EQ(journal.Of("a."), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update"}));
}

TEST_F(Scenes, AdditiveKeepsTheLoaderAndUnloadHappensAtTheFrameEnd) {
    SceneManager::RegisterScene(0, "Loading", Step("loader"));
    SceneManager::RegisterScene(1, "Main", Step("main"));
    SceneManager::LoadScene(0);
    Frame();
    ASSERT_EQ(SceneManager::sceneCount(), 1u);
    Scene& loading = SceneManager::GetSceneAt(0);

    SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(SceneManager::sceneCount(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene(), &loading) << "additive loads do not take over";
    EXPECT_NE(GameObject::FindInLoadedScenes("main"), nullptr);

    journal.Clear();
    auto unload = SceneManager::UnloadSceneAsync(0);
    EXPECT_FALSE(unload->isDone());
    Frame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(unload->scene(), nullptr);
    // The scene gets a last full frame of updates before it is torn down, after which Main takes
    // over as the active one.
    EXPECT_EQ(journal.Of("loader."),
              (Lines{"loader.FixedUpdate", "loader.Update", "loader.OnDisable", "loader.OnDestroy"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
}

TEST_F(Scenes, SingleModeReplacesEverySceneBeforeTheNewOneWakes) {
    SceneManager::RegisterScene(0, "First", Step("first"));
    SceneManager::RegisterScene(1, "Second", Step("second"));
    SceneManager::LoadScene("First");
    Frame();
    journal.Clear();
    SceneManager::LoadScene("Second");
    Frame();
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    // The new scene is built while the old one still exists, but wakes only after the old one is
    // destroyed. The swap precedes the updates, so First gets none in this frame. Only five lines
    // are compared because Second's Start and updates follow.
    EXPECT_EQ(Lines(journal.lines.begin(), journal.lines.begin() + 5),
              (Lines{"build second", "first.OnDisable", "first.OnDestroy", "second.Awake", "second.OnEnable"}));
}

TEST_F(Scenes, ReportsUnknownScenesAndFailedBuilds) {
    // Unknown scenes are refused at the call itself, whereas a failing build step is reported
    // through the operation and the log.
    EXPECT_THROW(SceneManager::LoadSceneAsync(7), std::invalid_argument);
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(SceneManager::UnloadSceneAsync(3), std::invalid_argument);

    SceneManager::RegisterScene(2, "Broken", {Step("half"), [](Scene& scene) {
                                                  Destroy(scene.GetRoot(0)); // queued into a scene about to go
                                                  throw std::runtime_error("bad data");
                                              }});
    auto load = SceneManager::LoadSceneAsync(2);
    LogCapture capture;
    // One frame per step: the first builds "half", the second throws. A failed load still counts
    // as done, with no scene to show for it.
    Frame();
    Frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(load->scene(), nullptr);
    EXPECT_TRUE(capture.Contains("building scene 'Broken' failed: bad data"));
    EXPECT_EQ(SceneManager::sceneCount(), 0u);
    EXPECT_FALSE(journal.Has("half.Awake")) << "the half-built scene never came alive";
}

TEST_F(Scenes, SceneEventsAnnounceLoadsAndUnloads) {
    SceneManager::RegisterScene(0, "Main", Step("main"));
    Lines events;
    SceneManager::sceneLoaded().Add([&](Scene& s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
    // The handler reads the name, so the scene object must still exist when the event is raised.
    SceneManager::sceneUnloaded().Add([&](Scene& s) { events.push_back("unloaded " + s.name()); });
    SceneManager::LoadScene(0);
    Frame();
    SceneManager::UnloadSceneAsync("Main");
    Frame();
    EXPECT_EQ(events, (Lines{"loaded Main", "unloaded Main"}));
}

// Uses no fixture, so no EngineLoop exists when the scene is requested.
TEST(SceneManagerWithoutLoop, Throws) {
    EXPECT_THROW(SceneManager::CreateScene("x"), std::logic_error);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
