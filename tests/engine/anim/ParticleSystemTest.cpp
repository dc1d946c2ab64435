/*
 * Runs the particle component in a live scene and inspects the geometry it draws. Emit, Simulate
 * and scene frames change the pool, while Render turns the living particles into one textured
 * batch. Play and Stop control timed emission, and deactivating the object empties the pool.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/backend/DrawList.h"
#include "engine/physics/LiveScene.h"
#include "engine/res/Sprite.h"
#include "engine/scene/RenderContext.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() : emitter(live.Create("Burst")) {
        emitter.rectTransform().position({100, 200});
        ParticleSettings settings;
        settings.maxParticles = 8;
        settings.startLifetime = 1;
        // With no speed the particles stay where they were emitted, so the expected corners follow
        // from the emitter position and size alone.
        settings.startSpeed = 0;
        settings.startSize = 20;
        settings.startColor = Color(1, 1, 1, 1);
        settings.endColor = Color(1, 1, 1, 0);
        system = &emitter.AddComponent<ParticleSystem>();
        system->settings(settings);
        system->sprite(&sprite);
    }
    // Returns a reference into the list, which the next call clears and refills, so read it before
    // drawing again. At least one command must have been drawn.
    const Geometry& Draw() {
        list.Clear();
        RenderContext context(list, nullptr);
        system->Render(context);
        return list[0].geometry;
    }

    Testing::LiveScene live;
    GameObject& emitter;
    ParticleSystem* system = nullptr;
    Sprite sprite{"sprites/effects/sneaker.svg", 64, 64, {}, false};
    DrawList list;
};

TEST_F(ParticleSystemTest, EmitsIntoAFixedPoolAndDrawsOneQuadPerParticle) {
    system->Emit(1);
    system->Emit(10);
    EXPECT_EQ(system->particleCount(), 8);

    const Geometry& geometry = Draw();
    EXPECT_EQ(list.size(), 1U) << "one batch for the whole system";
    EXPECT_EQ(geometry.texture.sprite, "sprites/effects/sneaker.svg");
    // Eight particles take four vertices and six indices each.
    EXPECT_EQ(geometry.vertices.size(), 32U);
    EXPECT_EQ(geometry.indices.size(), 48U);
    EXPECT_EQ(geometry.vertices[0].position, (Vector2{90, 190})) << "a 20-unit square around the emitter";
    EXPECT_EQ(geometry.vertices[2].position, (Vector2{110, 210}));
}

TEST_F(ParticleSystemTest, ParticlesFadeOverTheirLifeAndKeepTheirPlaceWhenTheEmitterMoves) {
    system->Emit(1);
    // Moved after emission, yet the corner stays at 90, 190: 100, 200 less half the size of 20.
    emitter.rectTransform().position({400, 400});
    system->Simulate(0.5F);
    const Geometry& geometry = Draw();
    EXPECT_EQ(geometry.vertices[0].position, (Vector2{90, 190}));
    // Half of the one-second life leaves alpha 0.5, and 127.5 rounds up to 128 in the byte colour.
    EXPECT_EQ(geometry.vertices[0].color.a, 128);
    // Six frames add 0.6 s to the 0.5 s already simulated, passing the lifetime of 1 s.
    for (int frame = 0; frame < 6; ++frame) {
        live.Frame(0.1);
    }
    EXPECT_EQ(system->particleCount(), 0) << "frames age the particles too";
}

TEST_F(ParticleSystemTest, PlayingEmitsAtItsRateAndHidingClearsEverything) {
    ParticleSettings settings = system->settings();
    settings.rateOverTime = 10;
    settings.burstOnPlay = 2;
    system->settings(settings);
    system->Play();
    EXPECT_EQ(system->particleCount(), 2);
    // Each step earns 2.5 particles at 10 per second. The leftover half carries over, so two steps
    // give 5 on top of the burst of 2; dropping it would give only 6 in total.
    system->Simulate(0.25F);
    system->Simulate(0.25F);
    EXPECT_EQ(system->particleCount(), 7);
    system->Stop();
    // Stop ends emission but leaves living particles alone. The oldest are 0.75 s old here, so
    // none has expired.
    system->Simulate(0.25F);
    EXPECT_EQ(system->particleCount(), 7);

    emitter.SetActive(false);
    emitter.SetActive(true);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
