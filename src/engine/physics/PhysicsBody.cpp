/*
 * Gives each GameObject with physics components one Box2D body, held in a registry that belongs to
 * the engine context. Components come in through For and Attach and leave through Detach, which
 * drops the entry with the last of them. Refresh carries settings into Box2D and RefreshMass puts
 * the configured mass back. PullPose has to run before a step and PushPose after it: the pose one
 * records is what the other compares to notice moves by game code.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include <box2d/b2_body.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

namespace {

struct Registry : std::unordered_map<const GameObject*, std::unique_ptr<PhysicsBody>> {};

Registry& Bodies() {
    // The world is made first, so that the context destroys the bodies before the world they live in.
    (void)Physics2D::world();
    return EngineContext::Current().Get<Registry>();
}

constexpr float degreesPerRadian = PhysicsUnits::DegreesPerRadian;
// Below this a difference is read-back rounding, not a move by game code.
constexpr float positionTolerance = 1e-3F;
constexpr float rotationTolerance = 1e-3F;

b2Vec2 ToWorld(Vector2 units) { return PhysicsUnits::ToMetres(units); }

} // namespace

PhysicsBody& PhysicsBody::For(GameObject& object) {
    // A new object gets an empty slot here, which marks its first use. The body lives on the heap,
    // so the address Box2D keeps as user data survives a rehash of the map.
    auto& slot = Bodies()[&object];
    if (!slot) {
        slot.reset(new PhysicsBody(object));
    }
    return *slot;
}

PhysicsBody* PhysicsBody::Find(const GameObject& object) {
    auto found = Bodies().find(&object);
    return found == Bodies().end() ? nullptr : found->second.get();
}

void PhysicsBody::ForEach(const std::function<void(PhysicsBody&)>& visit) {
    // Attaching a new object could rehash the map, and detaching could erase the entry being
    // visited; either would break this loop.
    for (auto& [object, body] : Bodies()) {
        visit(*body);
    }
}

PhysicsBody::PhysicsBody(GameObject& object) : owner(&object) {
    const RectTransform& rect = object.rectTransform();
    lastPosition = rect.position();
    lastRotation = rect.worldRotation();
    b2BodyDef definition;
    definition.type = b2_staticBody;
    // Stays disabled until Attach calls Refresh, which decides whether the body takes part.
    definition.enabled = false;
    definition.position = ToWorld(lastPosition);
    definition.angle = lastRotation / degreesPerRadian;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    handle = Physics2D::world().CreateBody(definition);
}

PhysicsBody::~PhysicsBody() { Physics2D::world().DestroyBody(handle); }

void PhysicsBody::Attach(Rigidbody2D& rigidbody) {
    attachedRigidbody = &rigidbody;
    Refresh();
    RefreshMass();
}

void PhysicsBody::Attach(Collider2D& collider) {
    if (std::find(attachedColliders.begin(), attachedColliders.end(), &collider) == attachedColliders.end()) {
        attachedColliders.push_back(&collider);
    }
    Refresh();
}

void PhysicsBody::Detach(Rigidbody2D& rigidbody) {
    PhysicsBody* body = Find(rigidbody.gameObject());
    if (body == nullptr || body->attachedRigidbody != &rigidbody) {
        return;
    }
    // Cleared first, because Refresh chooses the body type and the enabled state from this
    // pointer.
    body->attachedRigidbody = nullptr;
    if (body->attachedColliders.empty()) {
        Bodies().erase(body->owner);
        return;
    }
    // The colliders stay, as a static shape where the object now is.
    body->Refresh();
}

void PhysicsBody::Detach(Collider2D& collider) {
    PhysicsBody* body = Find(collider.gameObject());
    if (body == nullptr) {
        return;
    }
    auto& colliders = body->attachedColliders;
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
    if (colliders.empty() && body->attachedRigidbody == nullptr) {
        Bodies().erase(body->owner);
        return;
    }
    body->RefreshMass();
}

void PhysicsBody::Refresh() {
    const Rigidbody2D* rigidbody = attachedRigidbody;
    b2BodyType type = b2_staticBody;
    if (rigidbody != nullptr) {
        type = rigidbody->settings.kinematic ? b2_kinematicBody : b2_dynamicBody;
    }
    if (handle->GetType() != type) {
        // Box2D ends the body's contacts on a type change; they begin again in the next step.
        handle->SetType(type);
        // SetType recomputes the mass from fixture density, so the configured mass has to be put
        // back.
        RefreshMass();
    }
    if (rigidbody != nullptr) {
        handle->SetGravityScale(rigidbody->settings.gravityScale);
        handle->SetFixedRotation(rigidbody->settings.freezeRotation);
        handle->SetLinearDamping(rigidbody->settings.drag);
        handle->SetAngularDamping(rigidbody->settings.angularDrag);
    }
    // A static shape is there whenever it has fixtures (colliders remove theirs when disabled).
    bool enabled = rigidbody == nullptr || (rigidbody->live && rigidbody->settings.simulated);
    if (enabled != handle->IsEnabled()) {
        if (enabled) {
            // The object may have moved while the body was off, and enabling creates the
            // broad-phase entries at the body's current transform, so the move comes first.
            Teleport();
        }
        handle->SetEnabled(enabled);
    }
}

void PhysicsBody::RefreshMass() {
    if (handle->GetType() != b2_dynamicBody || attachedRigidbody == nullptr) {
        return;
    }
    // The rigidbody's mass is its own setting, spread over its colliders in proportion to their density.
    handle->ResetMassData();
    b2MassData data;
    handle->GetMassData(&data);
    // Box2D turns a mass of zero or less into 1 kg; with this floor a setting of 0 gives a very
    // light body instead.
    float mass = std::max(attachedRigidbody->settings.mass, 1e-4F);
    if (handle->GetFixtureList() != nullptr && data.mass > 0) {
        // Inertia scales with mass: colliders weighing 0.5 with inertia 0.02, under a setting of
        // 2, give a factor of 4, so inertia 0.08 and mass 2. The centre of mass stays where the
        // shapes put it.
        data.I *= mass / data.mass;
        data.mass = mass;
    } else {
        // Without fixtures or density there is nothing to scale. The mass sits at the body's
        // origin with no inertia, so torque does not turn it.
        data = b2MassData{mass, b2Vec2(0, 0), 0};
    }
    handle->SetMassData(&data);
}

void PhysicsBody::PullPose() {
    const RectTransform& rect = owner->rectTransform();
    Vector2 position = rect.position();
    float rotation = rect.worldRotation();
    if (Vector2::Distance(position, lastPosition) > positionTolerance ||
        std::abs(rotation - lastRotation) > rotationTolerance) {
        Teleport();
    }
    bool reshaped = false;
    for (Collider2D* collider : attachedColliders) {
        // Refit is the left operand so that it runs for every collider, even after one has
        // reported a change.
        reshaped = collider->Refit() || reshaped;
    }
    if (reshaped) {
        RefreshMass();
        // Setting the transform refreshes the broad-phase boxes of the reshaped fixtures.
        handle->SetTransform(handle->GetPosition(), handle->GetAngle());
    }
}

void PhysicsBody::PushPose() {
    if (handle->GetType() == b2_staticBody || !handle->IsEnabled() || !handle->IsAwake()) {
        return;
    }
    RectTransform& rect = owner->rectTransform();
    b2Vec2 position = handle->GetPosition();
    rect.position(PhysicsUnits::ToUnits(position));
    if (!handle->IsFixedRotation()) {
        float parentRotation = rect.parent() != nullptr ? rect.parent()->worldRotation() : 0.0F;
        // The body's angle is a world angle: at 90 degrees under a parent turned by 30, the local
        // rotation is 60.
        rect.localRotation(handle->GetAngle() * degreesPerRadian - parentRotation);
    }
    // Read back from the rect, not taken from the body, so that rounding in the conversions does
    // not look like a game move in the next PullPose.
    lastPosition = rect.position();
    lastRotation = rect.worldRotation();
}

void PhysicsBody::Teleport() {
    const RectTransform& rect = owner->rectTransform();
    lastPosition = rect.position();
    lastRotation = rect.worldRotation();
    handle->SetTransform(ToWorld(lastPosition), lastRotation / degreesPerRadian);
}

} // namespace Quorlan::Tapstride::Engine
