/*
 * Keeps live particles packed at the front of a pool, where `alive` is both their count and the
 * next free slot. Emit fills slots from there, Step ages and moves the live ones and closes gaps,
 * and SizeOf and ColorOf work out the look from age on demand.
 */
#include "engine/anim/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace Quorlan::Tapstride::Engine {

namespace {
// A fixed range draws no random number, so turning a range into a single value shifts the later
// draws of a seeded run.
float Draw(const FloatRange& range) { return range.min == range.max ? range.min : Random::Range(range.min, range.max); }

Vector2 Direction(float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    return {std::cos(radians), std::sin(radians)};
}
} // namespace

ParticleSimulation::ParticleSimulation(const ParticleSettings& settings) { Configure(settings); }

// Gravity, end size and colours are read from the settings while particles live, so changing them
// also affects particles already out. A negative maxParticles counts as 0.
void ParticleSimulation::Configure(const ParticleSettings& settings) {
    current = settings;
    auto capacity = static_cast<std::size_t>(std::max(0, settings.maxParticles));
    if (pool.size() != capacity) {
        pool.resize(capacity);
        alive = std::min(alive, static_cast<int>(capacity));
    }
}

int ParticleSimulation::Emit(int count, Vector2 origin) {
    int room = static_cast<int>(pool.size()) - alive;
    // With 50 slots and 45 alive, asking for 10 emits 5; a negative count emits none.
    int emitted = std::clamp(count, 0, room);
    for (int i = 0; i < emitted; ++i) {
        // A reused slot still holds an old particle, so every field must be set here.
        Particle& particle = pool[static_cast<std::size_t>(alive++)];
        particle.age = 0;
        particle.lifetime = std::max(Draw(current.startLifetime), 0.0F);
        float angle = current.direction + Random::Range(-current.spread / 2, current.spread / 2);
        particle.velocity = Direction(angle) * Draw(current.startSpeed);
        particle.position = origin;
        if (current.emitRadius > 0) {
            particle.position += Direction(Random::Range(0.0F, 360.0F)) * Random::Range(0.0F, current.emitRadius);
        }
        particle.startSize = Draw(current.startSize);
        particle.rotation = Draw(current.startRotation);
        particle.rotationSpeed = Draw(current.rotationSpeed);
    }
    return emitted;
}

void ParticleSimulation::Step(float seconds) {
    int index = 0;
    while (index < alive) {
        Particle& particle = pool[static_cast<std::size_t>(index)];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // Swap the last live particle in: order does not matter and nothing moves in memory.
            particle = pool[static_cast<std::size_t>(--alive)];
            // The index stays put so that the particle just swapped in gets its own step too.
            continue;
        }
        // Velocity changes before position: at gravity 100, a speed of 200 over 0.1 s becomes 190
        // and moves the particle 19 units.
        particle.velocity.y -= current.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.rotationSpeed * seconds;
        ++index;
    }
}

float ParticleSimulation::SizeOf(const Particle& particle) const {
    float t = std::clamp(particle.normalizedAge(), 0.0F, 1.0F);
    // A start size of 32 with endSizeScale 0.5 gives 24 at half life.
    return particle.startSize * (1.0F + (current.endSizeScale - 1.0F) * t);
}

Color ParticleSimulation::ColorOf(const Particle& particle) const {
    return Color::Lerp(current.startColor, current.endColor, std::clamp(particle.normalizedAge(), 0.0F, 1.0F));
}

} // namespace Quorlan::Tapstride::Engine
