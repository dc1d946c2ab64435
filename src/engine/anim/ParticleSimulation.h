#pragma once

#include <span>
#include <vector>

#include "engine/anim/ParticleSettings.h"

namespace Quorlan::Tapstride::Engine {

/// One live particle. Positions are in the space of the simulation: world (canvas) units, or relative to
/// the emitter when the system simulates in local space.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 0;
    float rotation = 0;
    float rotationSpeed = 0;

    /// 0 when emitted, 1 at the end of life.
    [[nodiscard]] float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0F; }
};

/// The particles of one system in a fixed pool: emitting and expiring reuse slots, nothing is allocated
/// after the pool was sized. Randomness comes from the engine's Random, so seeded runs repeat exactly.
class ParticleSimulation {
public:
    explicit ParticleSimulation(const ParticleSettings& settings);

    /// Adds up to `count` particles at `origin`; returns how many the pool had room for.
    int Emit(int count, Vector2 origin);
    /// Ages and moves every particle by `seconds`, dropping those whose life is over.
    void Step(float seconds);
    void Clear() { alive = 0; }

    [[nodiscard]] int particleCount() const { return alive; }
    [[nodiscard]] std::span<const Particle> particles() const { return {pool.data(), static_cast<std::size_t>(alive)}; }

    /// Current size and colour of a particle, from the settings' changes over life.
    [[nodiscard]] float SizeOf(const Particle& particle) const;
    [[nodiscard]] Color ColorOf(const Particle& particle) const;

    /// Settings can change between steps; a different maxParticles resizes the pool (dropping the newest
    /// particles when it shrinks).
    void Configure(const ParticleSettings& settings);
    [[nodiscard]] const ParticleSettings& settings() const { return current; }

private:
    ParticleSettings current;
    std::vector<Particle> pool;
    int alive = 0;
};

} // namespace Quorlan::Tapstride::Engine
