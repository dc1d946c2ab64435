#pragma once

namespace Quorlan::Tapstride::Engine {

/// How Rigidbody2D::AddForce applies its vector.
enum class ForceMode2D {
    /// A continuous force over the next physics step (mass x units per second squared).
    Force,
    /// An instant change of momentum (mass x units per second).
    Impulse,
};

} // namespace Quorlan::Tapstride::Engine
