/*
 * Runs small scenes through the 2D physics and checks the contact messages, poses and velocities
 * that come out. The fixture builds objects with a collider and, where they should move, a body;
 * Steps then advances the world by hand in fixed steps. During a step the world calls the contact
 * handlers of the components, and ContactLog keeps what they heard for the test to compare.
 * Expected values come from gravity of 981 units/s² downwards and steps of 0.02 s, so changing
 * either one shifts the timings in many tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LiveScene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/IEngineSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Engine {

using Tapstride::Testing::LogCapture;
namespace {

// Seconds per step; the step counts and distances in the tests are worked out from it.
constexpr float step = 0.02F;

/// Writes down every contact message its object hears, naming the other object's tag.
class ContactLog final : public ComponentOf<ContactLog> {
public:
    std::vector<std::string> events;
    // Held by value, so that a test can look at the contact after the step that reported it.
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& other) override { events.push_back("enter " + other.gameObject().tag()); }
    void OnTriggerExit2D(Collider2D& other) override { events.push_back("exit " + other.gameObject().tag()); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        events.push_back("hit " + collision.gameObject->tag());
        lastCollision = collision;
    }
};

/// Destroys its own object when something enters it, as a pickup does.
class Pickup final : public ComponentOf<Pickup> {
public:
    int collected = 0;
    void OnTriggerEnter2D(Collider2D&) override {
        ++collected;
        // Destroy only marks the object. It stays in memory until the deferred destroys are
        // processed, so the counter can still be read after the step.
        Destroy(gameObject());
    }
};

// The loop here does not step the physics unless a test registers the physics system with it; the
// other tests move the world with Steps alone.
class PhysicsTest : public ::testing::Test {
protected:
    // Gravity is shared by the whole process, so it is set both before and after a test; a changed
    // value cannot leak into the next one.
    void SetUp() override { Physics2D::gravity({0, -981}); }
    void TearDown() override { Physics2D::gravity({0, -981}); }

    // Makes a collider without a body, which stays where it is put. The position is the centre: a
    // height of 100 at y = 400 spans 350 to 450.
    GameObject& Box(const std::string& tag, Vector2 position, Vector2 size, bool trigger) {
        GameObject& object = live.Create(tag);
        object.tag(tag);
        object.rectTransform().position(position);
        auto& collider = object.AddComponent<BoxCollider2D>();
        collider.size(size);
        collider.isTrigger(trigger);
        object.AddComponent<ContactLog>();
        return object;
    }
    // A box that gravity moves. The default size reaches 25 units from the centre to each side.
    GameObject& Body(const std::string& tag, Vector2 position, Vector2 size = {50, 50}) {
        GameObject& object = Box(tag, position, size, false);
        object.AddComponent<Rigidbody2D>();
        return object;
    }
    // The component is not checked for null, so the object has to carry a ContactLog, as those
    // made by Box and Body do.
    static std::vector<std::string>& Log(GameObject& object) { return object.GetComponent<ContactLog>()->events; }
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Physics2D::Simulate(step);
        }
    }

    Testing::LiveScene live;
};

TEST_F(PhysicsTest, TriggerEnterAndExitReachBothObjectsWithTheOtherTag) {
    GameObject& player = Body("Player", {320, 700});
    GameObject& gate = Box("GivePoint", {320, 400}, {200, 100}, true);

    Steps(30); // 0.6 s: still above the gate (its top edge at 450 is reached after about 0.68 s)
    EXPECT_TRUE(Log(player).empty());
    Steps(10);
    EXPECT_EQ(Log(player), (std::vector<std::string>{"enter GivePoint"}));
    EXPECT_EQ(Log(gate), (std::vector<std::string>{"enter Player"}));
    // After 1.2 s the player has fallen about 0.5 x 981 x 1.44 = 706 units, far past the gate's
    // lower edge at 350.
    Steps(20);
    EXPECT_EQ(Log(player), (std::vector<std::string>{"enter GivePoint", "exit GivePoint"}));
    EXPECT_EQ(Log(gate), (std::vector<std::string>{"enter Player", "exit Player"}));
}

TEST_F(PhysicsTest, CollisionsReportTheOtherObjectContactPointsAndRelativeVelocity) {
    GameObject& falling = Body("Player", {320, 600});
    GameObject& floor = Box("Obstacle", {320, 400}, {400, 100}, false);
    // The gap is 575 - 450 = 125 units, which takes about 0.5 s, or 25 steps, to fall. The rest of
    // the 40 steps are spent resting on the floor, and those must not add another hit.
    Steps(40);
    ASSERT_EQ(Log(falling), (std::vector<std::string>{"hit Obstacle"}));
    ASSERT_EQ(Log(floor), (std::vector<std::string>{"hit Player"}));

    const Collision2D& hit = falling.GetComponent<ContactLog>()->lastCollision;
    EXPECT_EQ(hit.gameObject, &floor);
    EXPECT_EQ(hit.rigidbody, nullptr) << "the floor is a static collider";
    // A fall of 125 units ends at about sqrt(2 x 981 x 125) = 495 units/s, so the limit of 300
    // leaves ample room.
    EXPECT_LT(hit.relativeVelocity.y, -300) << "falling onto a still floor";
    ASSERT_GT(hit.contactCount, 0);
    EXPECT_NEAR(hit.contacts()[0].normal.y, 1, 1e-4F) << "pointing from the floor towards the falling box";
    EXPECT_NEAR(hit.contacts()[0].point.y, 450, 2);

    // Each side gets the collision from its own point of view: the other object's body, and the
    // normal and relative velocity with the opposite sign.
    const Collision2D& seenByFloor = floor.GetComponent<ContactLog>()->lastCollision;
    EXPECT_EQ(seenByFloor.rigidbody, falling.GetComponent<Rigidbody2D>());
    EXPECT_GT(seenByFloor.relativeVelocity.y, 300);
    EXPECT_NEAR(seenByFloor.contacts()[0].normal.y, -1, 1e-4F);
}

TEST_F(PhysicsTest, TheBodyFollowsItsObjectAndWritesItsPoseBack) {
    GameObject& parent = live.Create("Parent");
    parent.rectTransform().position({100, 100});
    GameObject& child = parent.AddChild("Child");
    child.rectTransform().anchoredPosition({50, 300});
    Vector2 start = child.rectTransform().position();
    auto& body = child.AddComponent<Rigidbody2D>();
    child.AddComponent<BoxCollider2D>();
    EXPECT_EQ(body.position(), start) << "the body starts where the object is";

    body.gravityScale(0);
    body.velocity({100, 0});
    // 10 steps x 0.02 s x 100 units/s = 20 units, which takes the anchored x from 50 to 70.
    Steps(10);
    EXPECT_NEAR(child.rectTransform().position().x, start.x + 20, 1e-3F);
    EXPECT_NEAR(child.rectTransform().anchoredPosition().x, 70, 1e-3F) << "written back through the parent";

    // Moved by game code between steps: the body jumps there and keeps its velocity.
    child.rectTransform().anchoredPosition({0, 0});
    Steps(1);
    // One step from the new place adds 100 x 0.02 = 2.
    EXPECT_NEAR(child.rectTransform().anchoredPosition().x, 2, 1e-3F);
    EXPECT_NEAR(body.velocity().x, 100, 1e-3F);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreGravityUntilSwitchedBack) {
    GameObject& bird = Body("Player", {320, 700});
    GameObject& border = Box("Border", {320, 480}, {640, 400}, true);
    auto& body = *bird.GetComponent<Rigidbody2D>();
    body.isKinematic(true);
    // The boxes overlap from the start, as the bird reaches down to 675 and the border up to 680.
    // Even so, a kinematic body raises no trigger message against a collider without a body.
    Steps(25);
    EXPECT_FLOAT_EQ(bird.rectTransform().position().y, 700);
    EXPECT_TRUE(Log(border).empty());

    // Once the body is dynamic again, the overlap that was there all along counts as an enter.
    body.isKinematic(false);
    body.AddForce({0, 0}); // a no-op push must not disturb anything
    Steps(25);
    EXPECT_LT(bird.rectTransform().position().y, 700);
    EXPECT_EQ(Log(border), (std::vector<std::string>{"enter Player"}));
}

TEST_F(PhysicsTest, SleepingBodiesStayPutUntilWokenOrPushed) {
    GameObject& box = Body("Player", {320, 700});
    auto& body = *box.GetComponent<Rigidbody2D>();
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    Steps(10);
    EXPECT_FLOAT_EQ(box.rectTransform().position().y, 700);

    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    Steps(10);
    EXPECT_LT(box.rectTransform().position().y, 700);

    // Sleeping must also drop the speed gained in the ten falling steps, about 196 units/s;
    // otherwise the 20 expected below would not come out.
    body.Sleep();
    body.gravityScale(0);
    body.AddForce({0, 1000}); // one step of force on 1 kg: 1000 x 0.02 = 20 units/s
    EXPECT_FALSE(body.IsSleeping());
    Steps(1);
    EXPECT_NEAR(body.velocity().y, 20, 1e-3F);
    // An impulse changes the velocity at once, by impulse over mass, so no step is needed before
    // the check.
    body.AddForce({30, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.velocity().x, 30, 1e-3F);
}

TEST_F(PhysicsTest, APushFromAnEarlierComponentsOnEnableWaitsForTheBody) {
    class Thrower final : public ComponentOf<Thrower> {
    protected:
        void OnEnable() override { GetComponent<Rigidbody2D>()->AddForce({0, 50}, ForceMode2D::Impulse); }
    };
    GameObject& object = live.Create("Effect");
    // The object is inactive while it is put together, so that SetActive enables the components in
    // one go and in the order they were added: the push is made before the body has been enabled.
    object.SetActive(false);
    object.AddComponent<Thrower>();
    object.AddComponent<Rigidbody2D>().gravityScale(0);
    object.AddComponent<BoxCollider2D>();
    object.SetActive(true);
    // No step has run, so the push must have been kept and applied while the object was being
    // activated.
    EXPECT_NEAR(object.GetComponent<Rigidbody2D>()->velocity().y, 50, 1e-3F);
}

TEST_F(PhysicsTest, DeactivatingTakesTheBodyOutAndTheOtherSideHearsTheExit) {
    GameObject& player = Body("Player", {320, 480});
    GameObject& border = Box("Border", {320, 480}, {640, 400}, true);
    Steps(1);
    ASSERT_EQ(Log(border), (std::vector<std::string>{"enter Player"}));

    float heightWhenHidden = player.rectTransform().position().y;
    player.SetActive(false);
    Steps(5);
    EXPECT_EQ(Log(border), (std::vector<std::string>{"enter Player", "exit Player"}));
    EXPECT_EQ(Log(player), (std::vector<std::string>{"enter Border"})) << "an inactive object hears nothing";
    EXPECT_FLOAT_EQ(player.rectTransform().position().y, heightWhenHidden) << "a disabled body does not fall";

    player.SetActive(true);
    Steps(1);
    // Coming back inside the border counts as a new enter, although the player never heard an
    // exit.
    EXPECT_EQ(Log(player).back(), "enter Border");
    EXPECT_LT(player.rectTransform().position().y, heightWhenHidden);
}

TEST_F(PhysicsTest, DestroyingObjectsInContactIsSafeAndAPickupPaysOnce) {
    // Two colliders of the player reach the pickup in the same step; the pickup is gone after the first.
    GameObject& player = Body("Player", {320, 600});
    player.AddComponent<BoxCollider2D>().size({50, 50});
    GameObject& pickup = live.Create("GoldBar");
    pickup.tag("GoldBar");
    pickup.rectTransform().position({320, 480});
    pickup.AddComponent<BoxCollider2D>().isTrigger(true);
    auto& coin = pickup.AddComponent<Pickup>();
    GameObject& gate = Box("GivePoint", {320, 480}, {300, 60}, true);

    Steps(30);
    EXPECT_EQ(coin.collected, 1);
    // The pickup is marked but not yet gone, so coin is still valid here; it must not be used
    // after the next line.
    EXPECT_TRUE(pickup.destroyPending());
    live.loop.ProcessDeferredDestroys();

    // The gate goes while the player is inside it: nobody is told about a collider that no longer exists.
    std::size_t heard = Log(player).size();
    Destroy(gate);
    live.loop.ProcessDeferredDestroys();
    Steps(30);
    for (std::size_t i = heard; i < Log(player).size(); ++i) {
        EXPECT_NE(Log(player)[i], "exit GivePoint");
    }
    Destroy(player);
    live.loop.ProcessDeferredDestroys();
    Steps(1);
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsScaleAndRect) {
    GameObject& probe = Body("Player", {320, 480}, {0, 0}); // fits the 100 x 100 rect
    probe.GetComponent<Rigidbody2D>()->gravityScale(0);
    GameObject& zone = Box("Zone", {430, 480}, {20, 20}, true);
    Steps(1);
    EXPECT_TRUE(Log(zone).empty()) << "the probe reaches x = 370, the zone starts at 420";

    // At twice the scale the half width is 100, which puts the probe's edge at 320 + 100 = 420,
    // right on the zone's edge. Touching is enough for an enter.
    probe.rectTransform().localScale({2, 2});
    Steps(1);
    EXPECT_EQ(Log(zone), (std::vector<std::string>{"enter Player"}));
    probe.rectTransform().localScale({1, 1});
    Steps(1);
    EXPECT_EQ(Log(zone), (std::vector<std::string>{"enter Player", "exit Player"}));
    // A width of 300 moves the edge to 320 + 150 = 470, past the zone; this time the rect changes
    // and the scale does not.
    probe.rectTransform().sizeDelta({300, 100});
    Steps(1);
    EXPECT_EQ(Log(zone), (std::vector<std::string>{"enter Player", "exit Player", "enter Player"}));
}

TEST_F(PhysicsTest, ALoopRegisteredSystemStepsTheWorldEveryFixedStep) {
    live.loop.AddSystem(Physics2D::system());
    GameObject& box = Body("Player", {320, 700});
    // The registered system steps the world from inside the frame, so Steps is not called here; it
    // would advance the world a second time.
    live.Frame(0.1); // five fixed steps
    auto& body = *box.GetComponent<Rigidbody2D>();
    // Five steps each add -981 x 0.02 = -19.62, about -98.1 in all.
    EXPECT_NEAR(body.velocity().y, -981 * 0.1F, 1);
    live.loop.RemoveSystem(Physics2D::system());
}

TEST_F(PhysicsTest, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
    class Thrower final : public ComponentOf<Thrower> {
    public:
        void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("broken handler"); }
    };
    GameObject& player = Body("Player", {320, 480});
    player.AddComponent<Thrower>();
    // Box has already added one ContactLog ahead of the Thrower. This second one comes after it,
    // and index 1 below picks it, so the check covers a listener that follows the exception.
    player.AddComponent<ContactLog>();
    Box("Border", {320, 480}, {640, 400}, true);
    LogCapture log;
    Steps(1);
    EXPECT_TRUE(log.Contains("broken handler"));
    EXPECT_EQ(player.GetComponents<ContactLog>()[1]->events, (std::vector<std::string>{"enter Border"}));
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
