#pragma once

#include <utility>

#include "engine/anim/ParticleSettings.h"
#include "engine/anim/ParticleSimulation.h"
#include "engine/res/SpriteHandle.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {

struct Sprite;

/// Sprite particles emitted from its object's pivot: bursts through Emit(n), a steady rate while playing,
/// or both. Simulated in Update with scaled time, drawn in the object's place in the tree as one batch of
/// quads. Particles live in a fixed pool (settings().maxParticles), so emitting allocates nothing.
class ParticleSystem final : public ComponentOf<ParticleSystem> {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    /// Changes take effect from the next emission; a new maxParticles resizes the pool.
    [[nodiscard]] const ParticleSettings& settings() const { return simulation.settings(); }
    void settings(const ParticleSettings& value) { simulation.Configure(value); }

    /// The picture of every particle (a resource); without one particles are squares of their colour.
    [[nodiscard]] const Sprite* sprite() const { return spriteValue; }
    void sprite(SpriteHandle value) { spriteValue = std::move(value); }
    /// Start playing (rate emission and the play burst) each time the system becomes enabled.
    [[nodiscard]] bool playOnAwake() const { return playOnAwakeValue; }
    void playOnAwake(bool value) { playOnAwakeValue = value; }

    /// Emits `count` particles now, at the object's current position; beyond the pool's room they are dropped.
    void Emit(int count);
    /// Starts emitting at settings().rateOverTime and emits the play burst.
    void Play();
    /// Stops emitting; the particles already out live their lives.
    void Stop();
    /// Removes every particle.
    void Clear() { simulation.Clear(); }

    [[nodiscard]] bool isPlaying() const { return playing; }
    [[nodiscard]] int particleCount() const { return simulation.particleCount(); }
    /// Playing, or particles still out.
    [[nodiscard]] bool IsAlive() const { return playing || simulation.particleCount() > 0; }
    [[nodiscard]] const ParticleSimulation& particles() const { return simulation; }

    /// Advances the particles by `seconds` (Update does this every frame).
    void Simulate(float seconds);

    void Render(RenderContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    [[nodiscard]] Vector2 EmitterPosition() const;

    ParticleSimulation simulation;
    SpriteHandle spriteValue;
    bool playOnAwakeValue = false;
    bool playing = false;
    /// Fractional particles owed by the rate between frames.
    float rateCarry = 0;
};

} // namespace Quorlan::Tapstride::Engine
