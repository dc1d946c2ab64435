/*
 * Draws the random spin and push of thrown effects, keeping no state between calls.
 */
#include "tapping/RandomThrow.h"

#include "engine/core/Random.h"

namespace Engine = Quorlan::Tapstride::Engine;

namespace RandomThrow {

float Spin(int limit) {
    const int spin = Engine::Random::Range(-limit, limit);
    // A limit of 30 draws -30 to 29, and a drawn 0 becomes 30, so the picture always turns.
    return static_cast<float>(spin == 0 ? limit : spin);
}

Engine::Vector2 Push(float minY) {
    constexpr int MinForce = 1000;
    constexpr int MaxForce = 2000;
    const auto force = static_cast<float>(Engine::Random::Range(MinForce, MaxForce));
    const Engine::Vector2 direction{Engine::Random::Range(-1.0F, 1.0F), Engine::Random::Range(minY, 1.0F)};
    return direction * force;
}

} // namespace RandomThrow
