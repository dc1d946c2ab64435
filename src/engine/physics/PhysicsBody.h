#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vector2.h"

class b2Body;

namespace Quorlan::Tapstride::Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// The one Box2D body of a GameObject, shared by its Rigidbody2D (if any) and its colliders. Engine-internal:
/// components attach in Awake and detach in OnDestroy, and the body goes when the last of them does.
///
/// Without a Rigidbody2D the body is static (a collider that only moves when its object is moved). The body
/// is enabled while its rigidbody is live and simulated, or, without one, while its object is active: a
/// disabled body keeps its state but takes no part in the simulation.
class PhysicsBody {
public:
    /// The object's body, made on first use (static, disabled, at the object's pose).
    [[nodiscard]] static PhysicsBody& For(GameObject& object);
    [[nodiscard]] static PhysicsBody* Find(const GameObject& object);
    /// Every body, in no particular order; the callback may not attach or detach.
    static void ForEach(const std::function<void(PhysicsBody&)>& visit);

    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    ~PhysicsBody();

    void Attach(Rigidbody2D& rigidbody);
    void Attach(Collider2D& collider);
    /// Detaching the last component destroys this object: do not touch it afterwards.
    static void Detach(Rigidbody2D& rigidbody);
    static void Detach(Collider2D& collider);

    [[nodiscard]] b2Body* body() const { return handle; }
    [[nodiscard]] GameObject& gameObject() const { return *owner; }
    [[nodiscard]] Rigidbody2D* rigidbody() const { return attachedRigidbody; }
    [[nodiscard]] const std::vector<Collider2D*>& colliders() const { return attachedColliders; }

    /// Body type, enabled state and mass from the rigidbody's settings and the object's activity.
    void Refresh();
    /// After colliders changed: mass recomputed for the rigidbody's mass setting.
    void RefreshMass();
    /// Before a step: follows the object when game code moved or turned it since the body last wrote its
    /// pose, and refits collider shapes to the object's current scale and size.
    void PullPose();
    /// After a step: writes a moving body's pose to the object's RectTransform.
    void PushPose();
    /// Puts the body at the object's current pose now.
    void Teleport();

private:
    explicit PhysicsBody(GameObject& object);

    GameObject* owner;
    b2Body* handle = nullptr;
    Rigidbody2D* attachedRigidbody = nullptr;
    std::vector<Collider2D*> attachedColliders;
    /// The object's pose as last seen by the body (read back after every write), to notice game moves.
    Vector2 lastPosition;
    float lastRotation = 0;
};

} // namespace Quorlan::Tapstride::Engine
