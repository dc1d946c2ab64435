#pragma once

#include <array>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

namespace Quorlan::Tapstride::Engine {

class Collider2D;

/// One contact change seen during a step, kept until the step is over and delivered then: Box2D forbids
/// changing the world inside its callbacks, and game code reacting to a contact does exactly that.
/// Positions and velocities are in metres (Box2D's units); delivery converts them.
struct ContactEvent {
    enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };

    Kind kind = Kind::CollisionEnter;
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    /// Velocity of the second body relative to the first at the moment of contact (collisions only).
    b2Vec2 relativeVelocity{0, 0};
    /// Contact points in the world and the normal from first to second (collisions only).
    std::array<b2Vec2, b2_maxManifoldPoints> points{};
    int pointCount = 0;
    b2Vec2 normal{0, 0};
};

} // namespace Quorlan::Tapstride::Engine
