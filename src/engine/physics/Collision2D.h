#pragma once

#include <array>
#include <span>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// Where two solid colliders touch, in canvas units.
struct ContactPoint2D {
    Vector2 point;
    /// Unit normal pointing from the other collider towards the receiving one.
    Vector2 normal;
};

/// What a component learns in OnCollisionEnter2D, seen from its own object.
struct Collision2D {
    /// The collider that was hit, its object and its body (null when it has none, a static collider).
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    /// The receiving object's own collider.
    Collider2D* otherCollider = nullptr;
    /// The receiver's velocity minus the other's at the first contact point, canvas units per second.
    Vector2 relativeVelocity;
    std::array<ContactPoint2D, 2> contactPoints{};
    int contactCount = 0;

    [[nodiscard]] std::span<const ContactPoint2D> contacts() const {
        return {contactPoints.data(), static_cast<std::size_t>(contactCount)};
    }
};

} // namespace Quorlan::Tapstride::Engine
