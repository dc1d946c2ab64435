/*
 * Ties a component's life cycle to a Box2D fixture on the PhysicsBody shared by its object. Awake
 * attaches to that body, OnEnable and OnDisable create and destroy the fixture, and OnDestroy
 * detaches. Setters store their value first and touch the fixture only if one exists, so settings
 * made earlier take effect when CreateFixture reads them. Shape changes pass through ScaledShape
 * and Refit, which edits the live polygon.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

namespace {
// Box2D needs boxes with some area; smaller ones (an empty rect) are kept at this half extent, in units.
constexpr float minimumHalfExtent = 0.5F;
// Measured in canvas units after scaling, since shapes are compared before conversion to metres.
constexpr float shapeTolerance = 1e-3F;

void SetBox(b2PolygonShape& box, const Collider2D::BoxShape& shape) {
    box.SetAsBox(PhysicsUnits::ToMetres(std::max(shape.halfSize.x, minimumHalfExtent)),
                 PhysicsUnits::ToMetres(std::max(shape.halfSize.y, minimumHalfExtent)),
                 b2Vec2(PhysicsUnits::ToMetres(shape.center.x), PhysicsUnits::ToMetres(shape.center.y)), 0.0F);
}

bool Same(const Collider2D::BoxShape& a, const Collider2D::BoxShape& b) {
    return Vector2::Distance(a.halfSize, b.halfSize) <= shapeTolerance &&
           Vector2::Distance(a.center, b.center) <= shapeTolerance;
}
} // namespace

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), trigger(other.trigger), offsetValue(other.offsetValue), densityValue(other.densityValue),
      frictionValue(other.frictionValue), bouncinessValue(other.bouncinessValue) {}

Collider2D::~Collider2D() {
    // OnDestroy clears link, so this cleanup runs only for a collider that woke but never received
    // OnDestroy.
    if (link != nullptr) {
        DestroyFixture();
        Physics2D::world().Forget(this);
        PhysicsBody::Detach(*this);
    }
}

void Collider2D::Awake() {
    link = &PhysicsBody::For(gameObject());
    link->Attach(*this);
}

void Collider2D::OnEnable() {
    CreateFixture();
    link->RefreshMass();
}

void Collider2D::OnDisable() {
    // The fixture goes, so its touching contacts end; the other side still hears about it.
    DestroyFixture();
    link->RefreshMass();
}

void Collider2D::OnDestroy() {
    if (link == nullptr) {
        return;
    }
    // The fixture goes before Forget, because ending its contacts can still record events that
    // name this collider.
    DestroyFixture();
    // Nobody may be handed this collider any more, not even as the one they stopped touching.
    Physics2D::world().Forget(this);
    PhysicsBody::Detach(*this);
    link = nullptr;
}

void Collider2D::isTrigger(bool value) {
    trigger = value;
    if (fixtureHandle != nullptr) {
        fixtureHandle->SetSensor(value);
    }
}

void Collider2D::offset(Vector2 value) {
    offsetValue = value;
    ShapeChanged();
}

void Collider2D::density(float value) {
    densityValue = value;
    if (fixtureHandle != nullptr) {
        // Box2D does not recompute a body's mass when a fixture's density changes, hence the
        // refresh after it.
        fixtureHandle->SetDensity(value);
        link->RefreshMass();
    }
}

void Collider2D::friction(float value) {
    frictionValue = value;
    if (fixtureHandle != nullptr) {
        // Box2D applies this to new contacts; existing ones keep the friction they were created
        // with.
        fixtureHandle->SetFriction(value);
    }
}

void Collider2D::bounciness(float value) {
    bouncinessValue = value;
    if (fixtureHandle != nullptr) {
        fixtureHandle->SetRestitution(value);
    }
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return link != nullptr ? link->rigidbody() : nullptr; }

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (fixtureHandle == nullptr || other.fixtureHandle == nullptr) {
        return false;
    }
    // The list covers every fixture on the body and includes pairs whose bounding boxes merely
    // overlap, so both the fixtures and the touching flag are checked. Either collider may be
    // fixture A.
    for (b2ContactEdge* edge = fixtureHandle->GetBody()->GetContactList(); edge != nullptr; edge = edge->next) {
        b2Contact* contact = edge->contact;
        bool pair = (contact->GetFixtureA() == fixtureHandle && contact->GetFixtureB() == other.fixtureHandle) ||
                    (contact->GetFixtureB() == fixtureHandle && contact->GetFixtureA() == other.fixtureHandle);
        if (pair && contact->IsTouching()) {
            return true;
        }
    }
    return false;
}

void Collider2D::ShapeChanged() {
    if (fixtureHandle != nullptr && Refit()) {
        link->RefreshMass();
        b2Body* body = link->body();
        // Setting the unchanged pose makes Box2D update the fixture's broad-phase bounds, which
        // editing the polygon in place does not do.
        body->SetTransform(body->GetPosition(), body->GetAngle());
    }
}

bool Collider2D::Refit() {
    if (fixtureHandle == nullptr) {
        return false;
    }
    BoxShape shape = ScaledShape();
    // Compared with the last shape applied, so a slow drift adds up until it passes the tolerance
    // and triggers a reshape.
    if (Same(shape, fitted)) {
        return false;
    }
    // Reshaped in place: a new fixture would end and restart every contact it has.
    SetBox(*static_cast<b2PolygonShape*>(fixtureHandle->GetShape()), shape);
    fitted = shape;
    return true;
}

void Collider2D::CreateFixture() {
    // Without a link the collider has not woken and there is no body to build on; an existing
    // fixture is kept, so there is never a second one.
    if (fixtureHandle != nullptr || link == nullptr) {
        return;
    }
    fitted = ScaledShape();
    // A local shape is enough because Box2D clones it when creating the fixture.
    b2PolygonShape box;
    SetBox(box, fitted);
    b2FixtureDef definition;
    definition.shape = &box;
    definition.density = densityValue;
    definition.friction = frictionValue;
    definition.restitution = bouncinessValue;
    definition.isSensor = trigger;
    // Lets a fixture be traced back to its collider, so the fixture must not outlive this object.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // A static shape appears where its object is now, not where it was when the body was made.
    if (link->rigidbody() == nullptr) {
        link->Teleport();
    }
    fixtureHandle = link->body()->CreateFixture(&definition);
}

void Collider2D::DestroyFixture() {
    if (fixtureHandle != nullptr) {
        link->body()->DestroyFixture(fixtureHandle);
        fixtureHandle = nullptr;
    }
}

Collider2D::BoxShape Collider2D::ScaledShape() const {
    BoxShape shape = Shape();
    Vector2 scale = rectTransform().lossyScale();
    // A mirrored object has a negative scale: extents must stay positive, but the centre has to
    // flip. With scale (-2, 1), half size (5, 5) becomes (10, 5) and centre (3, 0) becomes (-6,
    // 0).
    shape.halfSize = {shape.halfSize.x * std::abs(scale.x), shape.halfSize.y * std::abs(scale.y)};
    shape.center = Vector2::Scale(shape.center, scale);
    return shape;
}

} // namespace Quorlan::Tapstride::Engine
