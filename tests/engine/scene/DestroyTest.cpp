/*
 * Checks that Destroy queues its target and that the loop carries the request out at the end of
 * the frame. The tests queue objects or components, run one frame, then read the journal, the
 * references and the counts left in the scene. Repeated requests, nested targets and requests made
 * during the pass itself are covered.
 */
#include <gtest/gtest.h>

#include "engine/scene/EngineFixture.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

class Destroying : public EngineFixture {};

TEST_F(Destroying, HappensAtTheEndOfTheFrameAndExpiresReferences) {
    GameObject& object = scene.CreateRoot("Object");
    Recorder& recorder = Record(object, "a");
    ObjectRef<GameObject> objectRef(&object);
    ObjectRef<Recorder> componentRef(&recorder);
    Destroy(object);
    // A second request for the same object must not lead to a second OnDestroy; the count of 1
    // below checks that.
    Destroy(object);
    EXPECT_TRUE(object.destroyPending());
    EXPECT_EQ(objectRef.get(), &object) << "still there until the frame ends";
    Frame();
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_EQ(componentRef.get(), nullptr);
    EXPECT_EQ(journal.Count("a.OnDestroy"), 1);
}

TEST_F(Destroying, ParentAndChildQueuedTogetherGoOnce) {
    GameObject& parent = scene.CreateRoot("Parent");
    GameObject& child = parent.AddChild("Child");
    Record(parent, "parent");
    Record(child, "child");
    Destroy(child);
    Destroy(parent);
    // This component sits on a queued child of a queued parent, so three requests reach it, yet it
    // may get only one callback.
    Destroy(child.AddComponent<Recorder>(journal, "extra"));
    Frame();
    EXPECT_EQ(journal.Count("child.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("parent.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("extra.OnDestroy"), 1);
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(Destroying, AComponentGoesAloneAndOnDestroyMayDestroyMore) {
    GameObject& object = scene.CreateRoot("Object");
    GameObject& other = scene.CreateRoot("Other");
    Record(other, "other");
    Recorder& first = Record(object, "first");
    Recorder& keep = Record(object, "keep");
    // The hook runs while the queue is being worked through, so the new request joins a pass
    // already under way.
    first.onDestroy = [&other](Recorder&) { Destroy(other); };
    Destroy(first);
    Frame();
    EXPECT_EQ(object.componentCount(), 1u);
    EXPECT_EQ(object.GetComponent<Recorder>(), &keep);
    EXPECT_EQ(journal.Count("other.OnDestroy"), 1) << "destroyed in the same frame's pass";
    EXPECT_EQ(scene.rootCount(), 1u);
}

TEST_F(Destroying, ObjectsThatNeverAwokeGetNoOnDestroy) {
    GameObject& object = scene.CreateRoot("Object");
    // Switched off before the recorder is added, so Awake does not run and there is nothing for
    // OnDestroy to pair with.
    object.SetActive(false);
    Record(object, "sleeper");
    Destroy(object);
    Frame();
    EXPECT_TRUE(journal.lines.empty());
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
