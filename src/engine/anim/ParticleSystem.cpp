/*
 * Connects a particle simulation to a scene object: it decides when and where particles are
 * emitted and turns the live ones into textured quads. Enabling may start playback, Update feeds
 * frame time to Simulate, and Render reads the result without changing it. The worldSpace setting
 * must be treated alike in EmitterPosition and Render, since one stores positions and the other
 * places them.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/backend/Geometry.h"
#include "engine/core/Time.h"
#include "engine/res/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

ParticleSystem::ParticleSystem() : simulation(ParticleSettings{}) {}

// Only the setup is copied; the new system has no particles, is not playing and owes none.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : ComponentOf<ParticleSystem>(other), simulation(other.simulation.settings()), spriteValue(other.spriteValue),
      playOnAwakeValue(other.playOnAwakeValue) {}

void ParticleSystem::Emit(int count) { simulation.Emit(count, EmitterPosition()); }

// Calling this while already playing emits the burst again and drops the fraction owed.
void ParticleSystem::Play() {
    playing = true;
    rateCarry = 0;
    Emit(settings().burstOnPlay);
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) {
        return;
    }
    // Stepping comes first, so particles emitted below are not aged or moved in the frame they
    // appear.
    simulation.Step(seconds);
    if (playing && settings().rateOverTime > 0) {
        // At 10 per second, a step of 0.25 s gives 2.5: 2 are emitted and 0.5 is kept, so the next
        // such step emits 3. Particles the pool has no room for are not owed later.
        rateCarry += settings().rateOverTime * seconds;
        auto whole = static_cast<int>(rateCarry);
        rateCarry -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwakeValue) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // A hidden effect's particles do not come back with it.
    playing = false;
    simulation.Clear();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

Vector2 ParticleSystem::EmitterPosition() const {
    // Local-space particles are kept relative to the emitter and placed at draw time.
    return settings().worldSpace ? rectTransform().position() : Vector2{};
}

void ParticleSystem::Render(RenderContext& context) {
    if (simulation.particleCount() == 0) {
        return;
    }
    Geometry& geometry = context.AddGeometry();
    if (spriteValue != nullptr) {
        // One size serves all particles because they share a single texture; taking the larger end
        // also covers a range given in reverse.
        float rasterSize = std::max(settings().startSize.max, settings().startSize.min);
        geometry.texture = TextureKey{spriteValue->path, Canvas::PixelsFor(rasterSize), Canvas::PixelsFor(rasterSize)};
    }
    // World-space particles already include the emitter's position, so adding it again would shift
    // them twice.
    Vector2 origin = settings().worldSpace ? Vector2{} : rectTransform().position();
    float groupAlpha = context.alpha();
    geometry.vertices.clear();
    geometry.indices.clear();
    // A unit square around the centre, so scaling by size gives the side length and rotation turns
    // about the middle. `uvs` follows the same corner order.
    static constexpr Vector2 corners[4] = {{-0.5F, -0.5F}, {-0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, -0.5F}};
    static constexpr Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Particle& particle : simulation.particles()) {
        float size = simulation.SizeOf(particle);
        Color colour = simulation.ColorOf(particle);
        colour.a *= groupAlpha;
        Color32 vertexColour = Color32::From(colour);
        float radians = particle.rotation * std::numbers::pi_v<float> / 180.0F;
        float cosine = std::cos(radians);
        float sine = std::sin(radians);
        Vector2 centre = origin + particle.position;
        // Taken before the four corners are added: the second particle starts at 4 and its two
        // triangles use 4, 5, 6 and 4, 6, 7.
        auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            Vector2 offset = corners[corner] * size;
            Vector2 turned{offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
            geometry.vertices.push_back(Vertex{centre + turned, uvs[corner], vertexColour});
        }
        for (std::uint32_t index : {0U, 1U, 2U, 0U, 2U, 3U}) {
            geometry.indices.push_back(first + index);
        }
    }
}

} // namespace Quorlan::Tapstride::Engine
