/*
 * Component side of a moving body: it stores settings in canvas units and degrees and converts
 * them when it talks to Box2D. Before Awake, and again after OnDestroy, there is no link, and
 * setters only change stored values. Awake obtains the shared PhysicsBody, and OnEnable and
 * OnDisable flip the live flag that PhysicsBody::Refresh reads to switch the body on or off.
 * Forces reach Box2D only through LiveBody; those given too early wait in pending until OnEnable.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

namespace {
using PhysicsUnits::DegreesPerRadian;
using PhysicsUnits::ToMetres;
using PhysicsUnits::ToUnits;

// Torque is force times distance, so it converts by the square of the scale.
float TorqueToWorld(float torque) { return torque / (PhysicsUnits::UnitsPerMetre * PhysicsUnits::UnitsPerMetre); }
} // namespace

// Link, pending pushes and the live flag keep their defaults. The velocity copied is the stored
// starting value, not the current velocity of the other's body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : ComponentOf<Rigidbody2D>(other), settings(other.settings) {}

// Covers a component destroyed while still linked; after OnDestroy the link is null and nothing is
// detached twice.
Rigidbody2D::~Rigidbody2D() {
    if (link != nullptr) {
        PhysicsBody::Detach(*this);
    }
}

void Rigidbody2D::Awake() {
    link = &PhysicsBody::For(gameObject());
    // Attach makes the body dynamic or kinematic. It has to precede the velocities below, since
    // Box2D ignores velocities set on a static body.
    link->Attach(*this);
    b2Body* body = link->body();
    body->SetLinearVelocity(ToMetres(settings.velocity));
    body->SetAngularVelocity(settings.angularVelocity / DegreesPerRadian);
}

void Rigidbody2D::OnEnable() {
    // Set before Refresh, which reads it to enable the body; ApplyPending needs it too, as
    // LiveBody returns null otherwise.
    live = true;
    link->Refresh();
    ApplyPending();
}

void Rigidbody2D::OnDisable() {
    live = false;
    // Pushes that were still waiting are dropped, so they do not fire when the component is
    // enabled again.
    pending = {};
    link->Refresh();
}

void Rigidbody2D::OnDestroy() {
    if (link != nullptr) {
        PhysicsBody::Detach(*this);
        link = nullptr;
    }
}

b2Body* Rigidbody2D::LiveBody() const { return link != nullptr && live && settings.simulated ? link->body() : nullptr; }

void Rigidbody2D::ApplySettings() {
    if (link != nullptr) {
        link->Refresh();
    }
}

void Rigidbody2D::ApplyPending() {
    b2Body* body = LiveBody();
    if (body == nullptr) {
        return;
    }
    // Each call below wakes the body, so they are skipped when nothing is waiting.
    if (pending.force != Vector2{} || pending.impulse != Vector2{} || pending.torque != 0 || pending.angularImpulse != 0) {
        body->ApplyForceToCenter(ToMetres(pending.force), true);
        body->ApplyLinearImpulseToCenter(ToMetres(pending.impulse), true);
        // Torque divides by 100 twice: 20000 in canvas units becomes 2 in Box2D's.
        body->ApplyTorque(TorqueToWorld(pending.torque), true);
        body->ApplyAngularImpulse(TorqueToWorld(pending.angularImpulse), true);
    }
    pending = {};
}

void Rigidbody2D::isKinematic(bool value) {
    if (settings.kinematic == value) {
        return;
    }
    settings.kinematic = value;
    ApplySettings();
}

void Rigidbody2D::simulated(bool value) {
    if (settings.simulated == value) {
        return;
    }
    settings.simulated = value;
    ApplySettings();
}

void Rigidbody2D::gravityScale(float value) {
    settings.gravityScale = value;
    ApplySettings();
}

void Rigidbody2D::mass(float value) {
    settings.mass = value;
    // Has no effect on a kinematic body. The stored value is applied when Refresh next makes the
    // body dynamic.
    if (link != nullptr) {
        link->RefreshMass();
    }
}

void Rigidbody2D::drag(float value) {
    settings.drag = value;
    ApplySettings();
}

void Rigidbody2D::angularDrag(float value) {
    settings.angularDrag = value;
    ApplySettings();
}

void Rigidbody2D::freezeRotation(bool value) {
    settings.freezeRotation = value;
    ApplySettings();
    // Changing the fixed-rotation flag makes Box2D recompute mass from fixture density, which
    // would lose the configured mass.
    if (link != nullptr) {
        link->RefreshMass();
    }
}

Vector2 Rigidbody2D::velocity() const {
    // Once linked, the body holds the true velocity; the stored one only serves as the starting
    // value for Awake.
    return link != nullptr ? ToUnits(link->body()->GetLinearVelocity()) : settings.velocity;
}

void Rigidbody2D::velocity(Vector2 value) {
    if (link != nullptr) {
        link->body()->SetLinearVelocity(ToMetres(value));
    } else {
        settings.velocity = value;
    }
}

float Rigidbody2D::angularVelocity() const {
    return link != nullptr ? link->body()->GetAngularVelocity() * DegreesPerRadian : settings.angularVelocity;
}

void Rigidbody2D::angularVelocity(float value) {
    if (link != nullptr) {
        link->body()->SetAngularVelocity(value / DegreesPerRadian);
    } else {
        settings.angularVelocity = value;
    }
}

Vector2 Rigidbody2D::position() const {
    return link != nullptr ? ToUnits(link->body()->GetPosition()) : rectTransform().position();
}

void Rigidbody2D::position(Vector2 value) {
    // The rect is written first because Teleport takes the pose from it. Teleport also records
    // that pose, so the next PullPose sees no further move.
    rectTransform().position(value);
    if (link != nullptr) {
        link->Teleport();
    }
}

float Rigidbody2D::rotation() const {
    // Box2D does not wrap angles, so a spinning body can read beyond 360 degrees.
    return link != nullptr ? link->body()->GetAngle() * DegreesPerRadian : rectTransform().worldRotation();
}

void Rigidbody2D::rotation(float degrees) {
    RectTransform& rect = rectTransform();
    float parentRotation = rect.parent() != nullptr ? rect.parent()->worldRotation() : 0.0F;
    // The argument is a world angle: 45 degrees under a parent turned by 60 gives a local rotation
    // of -15.
    rect.localRotation(degrees - parentRotation);
    if (link != nullptr) {
        link->Teleport();
    }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (b2Body* body = LiveBody()) {
        if (mode == ForceMode2D::Force) {
            body->ApplyForceToCenter(ToMetres(force), true);
        } else {
            // An impulse changes the velocity at once, while a force is accumulated until the next
            // step. A force of 500 canvas units becomes 5 in Box2D's.
            body->ApplyLinearImpulseToCenter(ToMetres(force), true);
        }
    } else if (gameObject().activeInHierarchy() && enabled()) {
        // Another component's OnEnable ran before ours: the push waits for the body to go live.
        (mode == ForceMode2D::Force ? pending.force : pending.impulse) += force;
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (b2Body* body = LiveBody()) {
        if (mode == ForceMode2D::Force) {
            body->ApplyTorque(TorqueToWorld(torque), true);
        } else {
            body->ApplyAngularImpulse(TorqueToWorld(torque), true);
        }
    } else if (gameObject().activeInHierarchy() && enabled()) {
        (mode == ForceMode2D::Force ? pending.torque : pending.angularImpulse) += torque;
    }
}

void Rigidbody2D::Sleep() {
    if (link != nullptr) {
        // Putting a body to sleep also discards forces already added for the next step.
        link->body()->SetAwake(false);
    }
}

void Rigidbody2D::WakeUp() {
    if (link != nullptr) {
        link->body()->SetAwake(true);
    }
}

// Without a body the answer is true, so IsAwake is false before Awake.
bool Rigidbody2D::IsSleeping() const { return link == nullptr || !link->body()->IsAwake(); }

} // namespace Quorlan::Tapstride::Engine
