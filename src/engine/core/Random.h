#pragma once

#include <cstdint>

namespace Quorlan::Tapstride::Engine {

/// Uniform random numbers for gameplay, from one process-wide generator that tests can seed.
class Random {
public:
    /// min..max inclusive (min when max < min).
    static float Range(float min, float max);
    /// min..max-1 (min when max <= min): the convention for picking an index.
    static int Range(int min, int max);
    /// 0..1 inclusive.
    static float value();
    static void InitState(std::uint32_t seed);
};

} // namespace Quorlan::Tapstride::Engine
