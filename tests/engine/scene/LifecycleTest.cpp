/*
 * Pins down the order of component callbacks: recorders write lines such as "a.Awake" into a
 * shared journal, which is then compared with an expected list. Tests clear the journal after
 * setup when only the later callbacks matter. The parameterised walk test applies one kind of
 * change per row to an object that the running update has not reached yet. The shutdown test does
 * without the fixture, because it has to create and destroy the loop itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/EngineFixture.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Engine::Testing {

using Tapstride::Testing::LogCapture;
namespace {

using Lines = std::vector<std::string>;

class Lifecycle : public EngineFixture {};

TEST_F(Lifecycle, RunsInOrderFromAddToDestroy) {
    GameObject& object = scene.CreateRoot("Object");
    Record(object, "a");
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable"}));

    Frame();
    Frame();
    // Switching off and on again repeats OnDisable and OnEnable but not Awake or Start, which come
    // once per component.
    object.SetActive(false);
    object.SetActive(true);
    Destroy(object);
    EXPECT_FALSE(journal.Has("a.OnDestroy")) << "destroy waits for the end of the frame";
    // The doomed object still gets its FixedUpdate and Update in this frame; OnDisable and
    // OnDestroy follow at its end.
    Frame();
    EXPECT_EQ(journal.lines,
              (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.FixedUpdate", "a.Update",
                     "a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(Lifecycle, InactiveObjectsAndDisabledComponentsGetNoUpdate) {
    GameObject& parent = scene.CreateRoot("Parent");
    GameObject& child = parent.AddChild("Child");
    Record(child, "child");
    Recorder& disabled = Record(parent, "disabled");
    disabled.enabled(false);
    parent.SetActive(false);
    // Drops the Awake and OnEnable lines written during setup.
    journal.Clear();

    Frame();
    EXPECT_TRUE(journal.lines.empty());

    // No frame has run while the child was active, so its Start is still due and comes now, after
    // the second OnEnable.
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"child.OnEnable", "child.Start", "child.FixedUpdate", "child.Update"}))
        << "the disabled component stays silent, also when its object comes back";
}

TEST_F(Lifecycle, AwakeWaitsForTheObjectToBecomeActiveAndRunsOnceEvenIfDisabled) {
    GameObject& object = scene.CreateRoot("Object");
    object.SetActive(false);
    Recorder& recorder = Record(object, "a");
    // Awake depends on the object being active, not on the component being enabled; OnEnable needs
    // both.
    recorder.enabled(false);
    EXPECT_TRUE(journal.lines.empty());

    object.SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"a.Awake"}));
    object.SetActive(false);
    object.SetActive(true);
    // The toggling happens before any frame, so Start is still pending afterwards and runs once,
    // in the first of the two frames.
    recorder.enabled(true);
    recorder.enabled(false);
    recorder.enabled(true);
    Frame();
    Frame();
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.FixedUpdate",
                                    "a.Update", "a.FixedUpdate", "a.Update"}));
}

TEST_F(Lifecycle, FreeStandingTemplatesNeverRunCallbacks) {
    GameObject prototype("Prototype");
    Record(prototype, "template");
    prototype.AddChild("Child");
    Frame();
    EXPECT_TRUE(journal.lines.empty());
    // The prototype was never switched off; being in no scene is enough to make it inactive in the
    // hierarchy.
    EXPECT_FALSE(prototype.activeInHierarchy());
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject& spawner = scene.CreateRoot("Spawner");
    Recorder& recorder = Record(spawner, "spawner");
    bool spawned = false;
    recorder.onUpdate = [&](Recorder& self) {
        // The exchange returns the old value and sets the flag, so only the first Update spawns
        // anything.
        if (std::exchange(spawned, true)) return;
        Record(scene.CreateRoot("Spawned"), "spawned");
        self.gameObject().AddChild("Child").AddComponent<Recorder>(journal, "child");
    };
    Frame();
    EXPECT_EQ(journal.Of("spawned"), (Lines{"spawned.Awake", "spawned.OnEnable"}));
    EXPECT_EQ(journal.Of("child"), (Lines{"child.Awake", "child.OnEnable"}));
    journal.Clear();
    Frame();
    // Each phase finishes for all objects before the next begins, and each walks in tree order.
    // The child therefore precedes the spawned root, although it was created later. Spawner has no
    // Start here because it had one in the frame before.
    EXPECT_EQ(journal.lines, (Lines{"child.Start", "spawned.Start", "spawner.FixedUpdate", "child.FixedUpdate",
                                    "spawned.FixedUpdate", "spawner.Update", "child.Update", "spawned.Update"}));
}

// Changes a component makes to objects later in the same walk; each row is one kind of change.
struct WalkChange {
    const char* name;
    std::function<void(GameObject& later, Scene& scene)> change;
    Lines laterThisFrame; // what the later object receives after the change, in this frame
    Lines laterNextFrame;
};

class ChangesDuringWalk : public EngineFixture, public ::testing::WithParamInterface<WalkChange> {};

// The change fires inside First's Update, while Later and Last are still to come in the same walk.
TEST_P(ChangesDuringWalk, NeverSkipRepeatOrBreakTheWalk) {
    GameObject& first = scene.CreateRoot("First");
    GameObject& later = scene.CreateRoot("Later");
    Record(later, "later");
    Record(scene.CreateRoot("Last"), "last");
    bool armed = false;
    Record(first, "first").onUpdate = [&](Recorder&) {
        if (!armed) return;
        armed = false;
        GetParam().change(later, scene);
    };
    // An unarmed frame gets the Start callbacks out of the way, so the rows need not list them.
    Frame();
    armed = true;
    journal.Clear();

    Frame();
    Lines thisFrame = journal.Of("later.");
    // Later's FixedUpdate ran before First's Update made the change. Removing it leaves only what
    // followed the change.
    std::erase(thisFrame, "later.FixedUpdate");
    EXPECT_EQ(thisFrame, GetParam().laterThisFrame);
    EXPECT_EQ(journal.Count("last.Update"), 1) << "the rest of the walk goes on";
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Of("later."), GetParam().laterNextFrame);
}

// Deactivating takes effect at once, so Later misses its Update, while a destroyed object still
// gets it and goes at the end of the frame. Moves in the tree leave the callbacks as they were:
// one Update now and a normal next frame.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ChangesDuringWalk,
    ::testing::Values(
        WalkChange{"Deactivate", [](GameObject& later, Scene&) { later.SetActive(false); }, {"later.OnDisable"}, {}},
        WalkChange{"Destroy",
                   [](GameObject& later, Scene&) { Destroy(later); },
                   {"later.Update", "later.OnDisable", "later.OnDestroy"},
                   {}},
        WalkChange{"MoveToFront",
                   [](GameObject& later, Scene&) { later.SetAsFirstSibling(); },
                   {"later.Update"},
                   {"later.FixedUpdate", "later.Update"}},
        WalkChange{"ReparentUnderFirst",
                   [](GameObject& later, Scene& scene) { later.SetParent(&scene.GetRoot(0)); },
                   {"later.Update"},
                   {"later.FixedUpdate", "later.Update"}},
        WalkChange{"AddManyRootsBeforeIt",
                   [](GameObject&, Scene& scene) {
                       // Each insertion at index 0 pushes Later back one place, 64 in all, so a
                       // walk that trusted a remembered index or iterator would lose its way.
                       for (int i = 0; i < 64; ++i)
                           scene.AddRoot(std::make_unique<GameObject>("Filler"), 0);
                   },
                   {"later.Update"},
                   {"later.FixedUpdate", "later.Update"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Lifecycle, ReactivationInsideOnDisableWins) {
    GameObject& object = scene.CreateRoot("Object");
    struct Stubborn final : ComponentOf<Stubborn> {
        int disables = 0;
        void OnDisable() override {
            // Only the first call reactivates the object; the counter then shows that no second
            // OnDisable followed.
            if (++disables == 1) gameObject().SetActive(true);
        }
    };
    auto& stubborn = object.AddComponent<Stubborn>();
    // Added after Stubborn on purpose: by the time b's turn in the deactivation would come, the
    // object is active again.
    Recorder& recorder = Record(object, "b");
    object.SetActive(false);
    EXPECT_TRUE(object.activeInHierarchy());
    EXPECT_TRUE(recorder.isActiveAndEnabled());
    EXPECT_EQ(stubborn.disables, 1);
    EXPECT_EQ(journal.Of("b."), (Lines{"b.Awake", "b.OnEnable"})) << "b never saw the short-lived deactivation";
}

TEST_F(Lifecycle, ACallbackFailureIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    Recorder& broken = Record(scene.CreateRoot("Broken"), "broken");
    broken.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Record(scene.CreateRoot("Fine"), "fine");
    Frame();
    EXPECT_TRUE(journal.Has("fine.Update"));
    // One frame means one failing Update, so exactly one error is expected. Its text names the
    // callback, the component type and the object.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("Update of Quorlan::Tapstride::Engine::Testing::Recorder on 'Broken' failed: boom"));
}

TEST(EngineShutdown, DisablesAndDestroysEverythingAndAllowsANewLoop) {
    // Declared outside the block because the loop's shutdown still writes to it.
    Journal journal;
    {
        EngineLoop loop;
        SceneManager::CreateScene("Test").CreateRoot("Object").AddComponent<Recorder>(journal, "a");
        EXPECT_THROW(EngineLoop second, std::logic_error) << "one loop at a time";
    }
    // Leaving the block shut the loop down. No frame ever ran, so there is no Start or Update
    // between enabling and disabling.
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(EngineLoop::Current(), nullptr);
    EngineLoop next;
    EXPECT_EQ(SceneManager::sceneCount(), 0u);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
