#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace Quorlan::Tapstride::Engine {

class PhysicsBody;
class Rigidbody2D;

/// A shape on its object's physics body. Solid colliders collide (OnCollisionEnter2D); triggers only report
/// overlaps (OnTriggerEnter2D / OnTriggerExit2D). Contacts need at least one dynamic body, as in Box2D.
/// The messages go, after the physics step, to every component of both objects; the object's tag tells
/// the receiver what it met.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    [[nodiscard]] bool isTrigger() const { return trigger; }
    void isTrigger(bool value);
    /// The shape's centre relative to the object's pivot, in the object's own units (scaled with it).
    [[nodiscard]] Vector2 offset() const { return offsetValue; }
    void offset(Vector2 value);
    /// Kilograms per square metre when the rigidbody's mass is shared between several colliders.
    [[nodiscard]] float density() const { return densityValue; }
    void density(float value);
    [[nodiscard]] float friction() const { return frictionValue; }
    void friction(float value);
    [[nodiscard]] float bounciness() const { return bouncinessValue; }
    void bounciness(float value);

    /// The object's Rigidbody2D, or null for a static collider.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
    /// True when this collider overlaps the other one now (as of the last step).
    [[nodiscard]] bool IsTouching(const Collider2D& other) const;

    /// A box's half extents and centre relative to the pivot, in the object's own (unscaled) space.
    struct BoxShape {
        Vector2 halfSize;
        Vector2 center;
    };

    /// Engine-internal: the current fixture (null while disabled or asleep in a template).
    [[nodiscard]] b2Fixture* fixture() const { return fixtureHandle; }
    /// Engine-internal: re-fits the shape when the object's scale or this collider's size changed; true
    /// when the fixture was rebuilt or reshaped.
    bool Refit();

protected:
    Collider2D() = default;
    /// Copies the settings; the copy has no fixture until it wakes.
    Collider2D(const Collider2D& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] virtual BoxShape Shape() const = 0;  // the concrete collider's box
    /// Concrete colliders call this when their shape settings change.
    void ShapeChanged();

private:
    void CreateFixture();
    void DestroyFixture();
    /// Shape in body space: the object's own shape scaled by its world scale.
    [[nodiscard]] BoxShape ScaledShape() const;

    bool trigger = false;
    Vector2 offsetValue;
    float densityValue = 1;
    float frictionValue = 0.4F;
    float bouncinessValue = 0;

    PhysicsBody* link = nullptr;
    b2Fixture* fixtureHandle = nullptr;
    BoxShape fitted;
};

} // namespace Quorlan::Tapstride::Engine
