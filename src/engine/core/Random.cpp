/*
 * Draws floats and integers from one lazily seeded Mersenne Twister, which InitState can reseed
 * for a repeatable sequence.
 */
#include "engine/core/Random.h"

#include <random>

namespace Quorlan::Tapstride::Engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
} // namespace

float Random::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min)) return min;
    // uniform_real_distribution is half-open; nextafter makes max reachable.
    std::uniform_real_distribution<float> distribution(min, std::nextafter(max, max + 1.0f));
    float value = distribution(Generator());
    return value > max ? max : value;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends, so Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(Generator());
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

} // namespace Quorlan::Tapstride::Engine
