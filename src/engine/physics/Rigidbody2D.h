#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/ForceMode2D.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Quorlan::Tapstride::Engine {

class PhysicsBody;

/// Makes its object a moving body of the 2D physics world: dynamic (moved by forces, gravity and contacts)
/// or kinematic (moved only by its velocity and by game code). The body starts at the object's
/// RectTransform position and rotation and writes its pose back after every physics step; moving the
/// object from game code moves the body with it. Colliders on the same object give it its shape.
///
/// Units are canvas units (100 per Box2D metre), seconds and degrees. Settings may be made before the
/// object is live (scene builders, templates) and apply when the body is made. Deactivating the object
/// (or disabling this component) takes the body out of the simulation and keeps its state.
class Rigidbody2D final : public ComponentOf<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    /// Copies the settings; the copy has no body of its own until it wakes.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    [[nodiscard]] bool isKinematic() const { return settings.kinematic; }
    /// Kinematic bodies ignore forces and gravity and push dynamic bodies aside; switching keeps the velocity.
    void isKinematic(bool value);
    /// False takes the body out of the simulation without deactivating the object.
    [[nodiscard]] bool simulated() const { return settings.simulated; }
    void simulated(bool value);
    [[nodiscard]] float gravityScale() const { return settings.gravityScale; }
    void gravityScale(float value);
    /// Kilograms; independent of collider size, 1 by default.
    [[nodiscard]] float mass() const { return settings.mass; }
    void mass(float value);
    [[nodiscard]] float drag() const { return settings.drag; }
    void drag(float value);
    [[nodiscard]] float angularDrag() const { return settings.angularDrag; }
    void angularDrag(float value);
    /// Keeps the body from turning, whatever hits it.
    [[nodiscard]] bool freezeRotation() const { return settings.freezeRotation; }
    void freezeRotation(bool value);

    /// Canvas units per second.
    [[nodiscard]] Vector2 velocity() const;
    void velocity(Vector2 value);
    /// Degrees per second, counter-clockwise.
    [[nodiscard]] float angularVelocity() const;
    void angularVelocity(float value);

    /// The body's world position (canvas units) and rotation (degrees); setting moves it at once, together
    /// with its object.
    [[nodiscard]] Vector2 position() const;
    void position(Vector2 value);
    [[nodiscard]] float rotation() const;
    void rotation(float degrees);

    /// Applied at the centre of mass; wakes the body. A Force acts over the next step only. Before the body
    /// is live (added in another component's OnEnable) the push is kept and given when it goes live.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    /// A sleeping body stops (velocity zeroed) and is not simulated until something wakes it.
    void Sleep();
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;
    [[nodiscard]] bool IsAwake() const { return !IsSleeping(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsBody;

    struct Settings {
        bool kinematic = false;
        bool simulated = true;
        bool freezeRotation = false;
        float gravityScale = 1;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05F;
        Vector2 velocity;
        float angularVelocity = 0;
    };
    /// Pushes waiting for the body to go live.
    struct Pending {
        Vector2 force;
        Vector2 impulse;
        float torque = 0;
        float angularImpulse = 0;
    };

    /// The body while it takes part in the simulation, else null.
    [[nodiscard]] b2Body* LiveBody() const;
    void ApplySettings();
    void ApplyPending();

    Settings settings;
    Pending pending;
    PhysicsBody* link = nullptr;
    bool live = false;
};

} // namespace Quorlan::Tapstride::Engine
