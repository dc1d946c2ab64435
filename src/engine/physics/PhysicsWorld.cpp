/*
 * Owns the Box2D world and queues what its contact callbacks report. During Step the recorder
 * appends events to its own list; Dispatch later swaps that list into inFlight and hands the
 * entries out one by one. Forget works on both lists, so a collider about to go disappears from
 * waiting events and from those being delivered.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

namespace Quorlan::Tapstride::Engine {

namespace {
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

b2Vec2 VelocityAt(const b2Body* body, const b2Vec2& point) { return body->GetLinearVelocityFromWorldPoint(point); }
} // namespace

class PhysicsWorld::ContactRecorder final : public b2ContactListener {
public:
    std::vector<ContactEvent> events;

    void BeginContact(b2Contact* contact) override {
        b2Fixture* fixtureA = contact->GetFixtureA();
        b2Fixture* fixtureB = contact->GetFixtureB();
        // The reference points into the events vector, so it holds only until the next Record
        // call.
        ContactEvent& event = Record(contact);
        // A sensor on either side makes the pair a trigger, and the event then carries no points,
        // normal or velocity.
        if (fixtureA->IsSensor() || fixtureB->IsSensor()) {
            event.kind = ContactEvent::Kind::TriggerEnter;
            return;
        }
        event.kind = ContactEvent::Kind::CollisionEnter;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        event.pointCount = contact->GetManifold()->pointCount;
        event.normal = manifold.normal;
        b2Vec2 reference = fixtureA->GetBody()->GetWorldCenter();
        for (int i = 0; i < event.pointCount; ++i) {
            event.points[static_cast<std::size_t>(i)] = manifold.points[i];
        }
        if (event.pointCount > 0) {
            reference = manifold.points[0];
        }
        // Velocity of B as seen from A at the first contact point, spin included. With A at rest
        // and B falling at 3 m/s this is (0, -3). Box2D calls this before it resolves the contact,
        // so it is the approach speed.
        event.relativeVelocity = VelocityAt(fixtureB->GetBody(), reference) - VelocityAt(fixtureA->GetBody(), reference);
    }

    void EndContact(b2Contact* contact) override {
        // Solid contacts ending are not reported to components; only triggers have an exit message.
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
            Record(contact).kind = ContactEvent::Kind::TriggerExit;
        }
    }

private:
    ContactEvent& Record(b2Contact* contact) {
        ContactEvent& event = events.emplace_back();
        event.first = ColliderOf(contact->GetFixtureA());
        event.second = ColliderOf(contact->GetFixtureB());
        return event;
    }
};

PhysicsWorld::PhysicsWorld()
    : world(std::make_unique<b2World>(b2Vec2(0.0F, -9.81F))), recorder(std::make_unique<ContactRecorder>()) {
    // The recorder is declared after the world and so is destroyed before it, which is why the
    // destructor has to unhook this pointer.
    world->SetContactListener(recorder.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The world ends its contacts as it goes; nobody is left to hear about them.
    world->SetContactListener(nullptr);
}

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& definition) { return world->CreateBody(&definition); }

void PhysicsWorld::DestroyBody(b2Body* body) {
    if (body != nullptr) {
        world->DestroyBody(body);
    }
}

void PhysicsWorld::Step(float seconds) {
    // Box2D's recommended iteration counts for a 50 Hz step.
    constexpr int velocityIterations = 8;
    constexpr int positionIterations = 3;
    // Box2D clears accumulated forces at the end of a step, so a force has to be added again for
    // each step it should act in.
    world->Step(seconds, velocityIterations, positionIterations);
}

void PhysicsWorld::Forget(const Collider2D* collider) {
    auto names = [collider](const ContactEvent& e) { return e.first == collider || e.second == collider; };
    auto& events = recorder->events;
    events.erase(std::remove_if(events.begin(), events.end(), names), events.end());
    // Entries being dispatched are blanked, not erased, because Dispatch holds an index and
    // perhaps a reference into this list. It skips blanked entries.
    for (ContactEvent& event : inFlight) {
        if (names(event)) {
            event.first = nullptr;
            event.second = nullptr;
        }
    }
}

void PhysicsWorld::Dispatch(const std::function<void(const ContactEvent&)>& deliver) {
    if (dispatching) {
        return;
    }
    dispatching = true;
    inFlight.clear();
    // The recorder gets the emptied buffer with its capacity, and events caused by handlers
    // collect there while this batch is delivered.
    std::swap(inFlight, recorder->events);
    try {
        // By index and by reference: Forget may clear entries while handlers run, never resizes the list.
        for (std::size_t i = 0; i < inFlight.size(); ++i) {
            if (inFlight[i].first != nullptr && inFlight[i].second != nullptr) {
                deliver(inFlight[i]);
            }
        }
    } catch (...) {
        // If a handler throws, the rest of the batch is dropped. The flag must be reset, or each
        // later Dispatch would return at once.
        inFlight.clear();
        dispatching = false;
        throw;
    }
    inFlight.clear();
    dispatching = false;
}

// Leaves out the batch being delivered: inside a handler it is true only if something new was
// recorded since the swap.
bool PhysicsWorld::HasPendingContacts() const { return !recorder->events.empty(); }

b2Vec2 PhysicsWorld::Gravity() const { return world->GetGravity(); }

void PhysicsWorld::Gravity(b2Vec2 metresPerSecondSquared) { world->SetGravity(metresPerSecondSquared); }

bool PhysicsWorld::IsLocked() const { return world->IsLocked(); }

int PhysicsWorld::BodyCount() const { return world->GetBodyCount(); }

} // namespace Quorlan::Tapstride::Engine
