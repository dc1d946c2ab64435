/*
 * Checks that DontDestroyOnLoad moves a whole tree into a persistent scene, where it outlives
 * single loads until it is destroyed or the loop ends. Most scenes come from registered build
 * steps, and a frame is run after LoadScene before the result is checked. The journal shows which
 * callbacks the kept component received, and the last test checks that the kept scene's place in
 * the order also decides what a raycast hits.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/EngineFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/UIRaycaster.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

using Lines = std::vector<std::string>;

// Unlike EngineFixture it creates no scene of its own, so the first scene loaded is the one at
// index 0.
class KeptAlive : public ::testing::Test {
protected:
    Journal journal;
    EngineLoop loop;

    SceneBuildStep Step(std::string label) {
        // The label is captured by value because the step runs later, when a load builds the scene
        // and the parameter is gone. It also holds the fixture, which must outlive the registered
        // step's use.
        return [this, label](Scene& scene) {
            journal.Add("build " + label);
            scene.CreateRoot(label).AddComponent<Recorder>(journal, label);
        };
    }
    void Frame() { loop.RunFrame(0.02); }
};

TEST_F(KeptAlive, AKeptObjectLivesOnThroughSingleLoadsWithoutAnyCallback) {
    SceneManager::RegisterScene(0, "First", Step("first"));
    SceneManager::RegisterScene(1, "Second", Step("second"));
    SceneManager::LoadScene("First");
    Frame();
    GameObject& root = SceneManager::GetSceneAt(0).CreateRoot("ads");
    GameObject& kept = root.AddChild("child");
    kept.AddComponent<Recorder>(journal, "kept");
    Frame();

    journal.Clear();
    SceneManager::DontDestroyOnLoad(kept); // a child: the whole tree it hangs in goes along
    EXPECT_TRUE(journal.lines.empty()) << "moving it runs nothing";
    ASSERT_NE(SceneManager::PersistentScene(), nullptr);
    EXPECT_EQ(kept.scene(), SceneManager::PersistentScene());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First") << "the kept scene never becomes the active one";

    SceneManager::LoadScene("Second");
    Frame();
    SceneManager::LoadScene("First");
    Frame();
    // Two loads with one 0.02 s frame each leave exactly two fixed steps and two updates. An extra
    // Awake, OnEnable or OnDisable caused by the loads would show up in this list.
    EXPECT_EQ(journal.Of("kept."), (Lines{"kept.FixedUpdate", "kept.Update", "kept.FixedUpdate", "kept.Update"}));
    EXPECT_EQ(root.scene(), SceneManager::PersistentScene());
    EXPECT_TRUE(journal.Has("first.OnDestroy")) << "the scene it came from went";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    EXPECT_EQ(&SceneManager::GetSceneAt(SceneManager::sceneCount() - 1), SceneManager::PersistentScene())
        << "kept last, so drawn over what loaded after it";

    // The parent is the root that was moved along, so destroying it must take the kept child with
    // it.
    Destroy(kept.parent());
    Frame();
    EXPECT_TRUE(journal.Has("kept.OnDestroy")) << "destroying still destroys it";
}

TEST(KeptAliveUntilQuit, TheKeptSceneGoesOnlyWithTheLoop) {
    // Declared outside the block because OnDestroy is written while the loop is being destroyed at
    // the closing brace.
    Journal ends;
    {
        EngineLoop own;
        Scene& scene = SceneManager::CreateScene("Main");
        GameObject& object = scene.CreateRoot("ads");
        object.AddComponent<Recorder>(ends, "kept");
        SceneManager::DontDestroyOnLoad(object);
        SceneManager::DontDestroyOnLoad(object); // twice is harmless
        own.RunFrame(0.02);
        EXPECT_FALSE(ends.Has("kept.OnDestroy"));
    }
    EXPECT_TRUE(ends.Has("kept.OnDestroy"));
}

TEST_F(KeptAlive, AFreeStandingTreeCannotBeKept) {
    // Owned by the test and not part of a scene, so the call is rejected with an exception.
    auto loose = std::make_unique<GameObject>("loose");
    EXPECT_THROW(SceneManager::DontDestroyOnLoad(*loose), std::invalid_argument);
}

TEST_F(KeptAlive, KeptPicturesAreHitBeforeThoseOfScenesLoadedLater) {
    SceneManager::RegisterScene(1, "Main", [](Scene& scene) {
        GameObject& canvas = scene.CreateRoot("main");
        canvas.AddComponent<Canvas>();
        canvas.AddChild("under").AddComponent<Image>();
    });
    Scene& boot = SceneManager::CreateScene("Boot");
    GameObject& overlay = boot.CreateRoot("overlay");
    overlay.AddComponent<Canvas>();
    overlay.AddChild("card").AddComponent<Image>();
    SceneManager::DontDestroyOnLoad(overlay);
    SceneManager::LoadScene("Main");
    Frame();
    // The centre of the default 640 by 960 root. "under" belongs to the scene loaded later, yet
    // the kept "card" must win.
    GameObject* hit = UIRaycaster::RaycastTop({320, 480});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "card");
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
