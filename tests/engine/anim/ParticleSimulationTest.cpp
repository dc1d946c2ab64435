/*
 * Steps a particle pool by explicit amounts of time and checks emission limits, expiry, fading,
 * shrinking and motion. Emit places particles at a point, Step ages and moves them, and ColorOf
 * and SizeOf derive the look from the age. Random picks come from the shared Random state, so
 * repeatable runs depend on seeding it first.
 */
#include "engine/anim/ParticleSimulation.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace Quorlan::Tapstride::Engine {
namespace {

ParticleSettings Burst() {
    ParticleSettings settings;
    settings.maxParticles = 5;
    settings.startLifetime = {1.0F, 2.0F};
    settings.startSpeed = {100.0F, 200.0F};
    settings.startColor = Color(1, 1, 1, 1);
    settings.endColor = Color(1, 0.5F, 1, 0);
    settings.startSize = 40;
    settings.endSizeScale = 0.5F;
    return settings;
}

TEST(ParticleSimulation, EmitsUpToThePoolAndExpiresEachParticleAtTheEndOfItsLife) {
    ParticleSimulation simulation(Burst());
    EXPECT_EQ(simulation.Emit(3, {10, 20}), 3);
    EXPECT_EQ(simulation.Emit(3, {10, 20}), 2) << "a full pool drops the rest";
    EXPECT_EQ(simulation.particleCount(), 5);
    EXPECT_EQ(simulation.Emit(-1, {0, 0}), 0);

    // The first step stays under the shortest lifetime of 1 s. The second brings the age to 2.01
    // s, beyond the longest lifetime of 2 s, so the outcome does not depend on the random picks.
    simulation.Step(0.99F);
    EXPECT_EQ(simulation.particleCount(), 5);
    simulation.Step(1.02F);
    EXPECT_EQ(simulation.particleCount(), 0) << "every lifetime is within 1..2 s";
    EXPECT_EQ(simulation.Emit(5, {0, 0}), 5) << "expired slots are used again";
}

TEST(ParticleSimulation, ColourAndSizeChangeOverLife) {
    ParticleSettings settings = Burst();
    // A fixed lifetime makes the life fraction exact. After 1 s it is 0.5: green is 0.75, alpha
    // 0.5, and the size is 40 * 0.75 = 30. After 1.9 s alpha is down to 0.05.
    settings.startLifetime = 2;
    ParticleSimulation simulation(settings);
    simulation.Emit(1, {0, 0});
    const Particle& particle = simulation.particles()[0];
    EXPECT_EQ(simulation.ColorOf(particle), Color(1, 1, 1, 1));
    simulation.Step(1);
    EXPECT_EQ(simulation.ColorOf(particle), Color(1, 0.75F, 1, 0.5F));
    EXPECT_FLOAT_EQ(simulation.SizeOf(particle), 30);
    simulation.Step(0.9F);
    EXPECT_NEAR(simulation.ColorOf(particle).a, 0.05F, 1e-5F);
}

TEST(ParticleSimulation, MovesAlongItsDirectionUnderGravity) {
    ParticleSettings settings;
    settings.startSpeed = 100;
    settings.direction = 0;
    settings.spread = 0;
    settings.gravity = 50;
    ParticleSimulation simulation(settings);
    simulation.Emit(1, {10, 10});
    simulation.Step(0.5F);
    const Particle& particle = simulation.particles()[0];
    EXPECT_NEAR(particle.position.x, 60, 1e-4F);
    // Gravity changes the velocity before the position moves: the vertical speed becomes -25, and
    // half a second of it is -12.5. Averaging over the step would give -6.25 instead.
    EXPECT_NEAR(particle.position.y, 10 - 12.5F, 1e-4F);
}

TEST(ParticleSimulation, SeededRunsRepeat) {
    auto run = [] {
        // Seeding sits inside the lambda so that both runs start from the same random state; the
        // positions then have to match exactly.
        Random::InitState(7);
        ParticleSimulation simulation(Burst());
        simulation.Emit(5, {0, 0});
        simulation.Step(0.5F);
        std::vector<float> positions;
        for (const Particle& p : simulation.particles()) {
            positions.push_back(p.position.x);
            positions.push_back(p.position.y);
        }
        return positions;
    };
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
