#include "minigames/roulette/RouletteOdds.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Quorlan::Tapstride::Minigames::Roulette {

int RouletteOdds::DrawSegment() {
    return SegmentFor(Engine::Random::Range(0, 100));
}

int RouletteOdds::SegmentAt(float degrees) {
    // Segment k spans k x 60 - 30 up to k x 60 + 30; shifting by half a segment makes it a plain floor.
    const float turned = std::fmod(std::fmod(degrees + SegmentDegrees / 2, 360.0F) + 360.0F, 360.0F);
    return static_cast<int>(turned / SegmentDegrees) % Segments;
}

} // namespace Quorlan::Tapstride::Minigames::Roulette
