#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include "engine/physics/ContactEvent.h"

class b2World;

namespace Quorlan::Tapstride::Engine {

/// The Box2D world and the contacts it reported during the last steps, in Box2D's own units.
///
/// Fixtures carry the Collider2D they belong to in their user data. Contacts are only recorded inside
/// Box2D's callbacks; TakeContacts hands them over after the step so that reacting code may create, move
/// and destroy bodies freely.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    [[nodiscard]] b2Body* CreateBody(const b2BodyDef& definition);
    /// Destroys the body and its fixtures. Touching contacts end as the fixtures go; the events this produces
    /// for the body's own colliders are dropped by Forget, which the collider calls before.
    void DestroyBody(b2Body* body);

    void Step(float seconds);

    /// Drops every event that names this collider, also in a dispatch under way: it is about to be
    /// destroyed and must not be delivered to anyone, nor be handed to others as their "other" collider.
    void Forget(const Collider2D* collider);

    /// Hands every event recorded so far to `deliver`, in the order Box2D reported them. Events recorded
    /// meanwhile (a handler moved or disabled a body) wait for the next dispatch. An event whose colliders
    /// were forgotten meanwhile has null colliders: `deliver` checks them before each use. Does nothing
    /// when called from inside a dispatch. Swapping buffers keeps the steady state free of allocations.
    void Dispatch(const std::function<void(const ContactEvent&)>& deliver);
    [[nodiscard]] bool HasPendingContacts() const;

    [[nodiscard]] b2Vec2 Gravity() const;
    void Gravity(b2Vec2 metresPerSecondSquared);
    /// True inside a step, when Box2D refuses changes to bodies and fixtures.
    [[nodiscard]] bool IsLocked() const;
    [[nodiscard]] int BodyCount() const;

private:
    class ContactRecorder;

    std::unique_ptr<b2World> world;
    std::unique_ptr<ContactRecorder> recorder;
    std::vector<ContactEvent> inFlight;
    bool dispatching = false;
};

} // namespace Quorlan::Tapstride::Engine
