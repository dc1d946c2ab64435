#include "engine/physics/Physics2D.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/IEngineSystem.h"

namespace Quorlan::Tapstride::Engine {

namespace {

class PhysicsStepSystem final : public IEngineSystem {
public:
    void FixedStep() override { Physics2D::Simulate(Time::fixedDeltaTime()); }
};

using PhysicsUnits::ToUnits;

/// A receiver takes contact messages while its object is live: not after it was deactivated or marked for
/// destruction later in the same step's delivery (a collected pickup does not pay twice).
bool CanReceive(const Collider2D& collider) {
    const GameObject& object = collider.gameObject();
    return object.activeInHierarchy() && !object.destroyPending();
}

/// Every component of the receiver's object hears it, enabled or not, so that a handler can enable
/// behaviours in response. The list is taken first: handlers may add or destroy components.
template <class Send>
void SendToObject(const Collider2D& receiver, const char* message, Send&& send) {
    std::vector<Component*> components;
    receiver.gameObject().GetComponents<Component>(components);
    for (Component* component : components) {
        try {
            send(*component);
        } catch (const std::exception& error) {
            Log::Error(std::string(message) + " on '" + receiver.gameObject().name() + "' failed: " + error.what());
        }
    }
}

Collision2D CollisionFor(const ContactEvent& event, bool forFirst) {
    Collision2D collision;
    Collider2D* self = forFirst ? event.first : event.second;
    Collider2D* other = forFirst ? event.second : event.first;
    collision.collider = other;
    collision.gameObject = &other->gameObject();
    collision.rigidbody = other->attachedRigidbody();
    collision.otherCollider = self;
    // Recorded as second minus first; Box2D's normal points from first to second.
    Vector2 secondRelativeToFirst = ToUnits(event.relativeVelocity);
    collision.relativeVelocity = forFirst ? -secondRelativeToFirst : secondRelativeToFirst;
    Vector2 normal{event.normal.x, event.normal.y};
    collision.contactCount = event.pointCount;
    for (int i = 0; i < event.pointCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        collision.contactPoints[index].point = ToUnits(event.points[index]);
        collision.contactPoints[index].normal = forFirst ? -normal : normal;
    }
    return collision;
}

void Deliver(const ContactEvent& event) {
    // Each side is checked just before it is told: the first side's handlers may have destroyed either.
    for (bool toFirst : {true, false}) {
        Collider2D* receiver = toFirst ? event.first : event.second;
        if (receiver == nullptr || (toFirst ? event.second : event.first) == nullptr || !CanReceive(*receiver)) {
            continue;
        }
        Collider2D& other = *(toFirst ? event.second : event.first);
        switch (event.kind) {
        case ContactEvent::Kind::TriggerEnter:
            SendToObject(*receiver, "OnTriggerEnter2D", [&](Component& c) { c.OnTriggerEnter2D(other); });
            break;
        case ContactEvent::Kind::TriggerExit:
            SendToObject(*receiver, "OnTriggerExit2D", [&](Component& c) { c.OnTriggerExit2D(other); });
            break;
        case ContactEvent::Kind::CollisionEnter: {
            Collision2D collision = CollisionFor(event, toFirst);
            SendToObject(*receiver, "OnCollisionEnter2D", [&](Component& c) { c.OnCollisionEnter2D(collision); });
            break;
        }
        }
    }
}

} // namespace

PhysicsWorld& Physics2D::world() {
    return EngineContext::Current().Get<PhysicsWorld>();
}

Vector2 Physics2D::gravity() { return ToUnits(world().Gravity()); }

void Physics2D::gravity(Vector2 value) {
    world().Gravity(PhysicsUnits::ToMetres(value));
}

IEngineSystem& Physics2D::system() {
    return EngineContext::Current().Get<PhysicsStepSystem>();
}

void Physics2D::Simulate(float seconds) {
    PhysicsWorld& physics = world();
    if (physics.IsLocked() || seconds <= 0) {
        return;
    }
    PhysicsBody::ForEach([](PhysicsBody& body) { body.PullPose(); });
    physics.Step(seconds);
    PhysicsBody::ForEach([](PhysicsBody& body) { body.PushPose(); });
    physics.Dispatch(Deliver);
}

} // namespace Quorlan::Tapstride::Engine
