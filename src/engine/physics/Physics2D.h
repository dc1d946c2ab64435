#pragma once

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

class IEngineSystem;
class PhysicsWorld;

/// The 2D physics world of the process, in canvas units (100 per Box2D metre).
///
/// The loop steps it through its system: register `Physics2D::system()` with EngineLoop::AddSystem once
/// the loop exists. Each fixed step then follows objects moved by game code, steps Box2D, writes moving
/// bodies back to their RectTransforms, and delivers the contacts of the step to the components of both
/// objects (nothing is delivered from inside Box2D, so handlers may create, move and destroy freely).
class Physics2D {
public:
    /// Canvas units per second squared; (0, -981) by default, which is 9.81 m/s^2.
    [[nodiscard]] static Vector2 gravity();
    static void gravity(Vector2 value);

    /// The fixed-step system to register with the loop (not owned by it; lives as long as the process).
    [[nodiscard]] static IEngineSystem& system();

    /// One step of `seconds`: follow moved objects, step, write poses back, deliver contacts. The system
    /// calls it with Time::fixedDeltaTime(); tests and tools may call it directly.
    static void Simulate(float seconds);

    /// Engine-internal: the Box2D world.
    [[nodiscard]] static PhysicsWorld& world();
};

} // namespace Quorlan::Tapstride::Engine
