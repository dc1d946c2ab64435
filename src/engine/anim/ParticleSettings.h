#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

/// A range a value is drawn from for each particle, both ends included.
struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {} // NOLINT: a single value is a fixed range
    constexpr FloatRange(float low, float high) : min(low), max(high) {}
};

/// How a particle system's particles start and change; the editor fields of a particle system.
/// Distances are canvas units, angles degrees counter-clockwise from +x (90 is straight up).
struct ParticleSettings {
    /// Particles alive at once; emitting beyond it drops the extra particles (the pool never grows).
    int maxParticles = 50;
    FloatRange startLifetime{1.0F};
    FloatRange startSpeed{200.0F};
    /// Particles leave along `direction`, turned by up to half of `spread` either way.
    float direction = 90;
    float spread = 60;
    /// Distance from the emitter at which particles appear, in a random direction (0: all at the centre).
    float emitRadius = 0;
    /// Downward acceleration, canvas units per second squared.
    float gravity = 0;
    FloatRange startSize{32.0F};
    /// Size at the end of life as a multiple of the start size (1: constant).
    float endSizeScale = 1;
    FloatRange startRotation{0.0F};
    /// Degrees per second.
    FloatRange rotationSpeed{0.0F};
    /// The colour moves from `startColor` to `endColor` over each particle's life (fade out: end alpha 0).
    Color startColor = Color::white();
    Color endColor = Color::white();
    /// Particles per second while playing (0: only bursts through Emit).
    float rateOverTime = 0;
    /// Particles emitted at once when the system starts playing.
    int burstOnPlay = 0;
    /// True: particles stay where they were emitted when the emitter moves. False: they move with it.
    bool worldSpace = true;
};

} // namespace Quorlan::Tapstride::Engine
