#pragma once

#include <array>

namespace Quorlan::Tapstride::Minigames::Roulette {

/// The wheel's prizes and how a spin picks one. Six segments of 60 degrees; segment k is under the pointer
/// when the wheel is turned k x 60 degrees.
///
/// There are six prizes but five thresholds: a draw always lands in segments 0 to 4, so segment 5 (10 gold
/// bars) shows on the wheel and is never won. The table is kept as designed; the wheel's legend says so.
struct RouletteOdds {
    static constexpr int Segments = 6;
    static constexpr float SegmentDegrees = 60;
    static constexpr std::array<int, Segments> rewards{30, 20, 5, 10, 5, 10};
    static constexpr std::array<int, 5> chance{20, 40, 60, 80, 100};

    /// The segment won by a draw `a` of 0 to 99: the first threshold at or above it.
    [[nodiscard]] static constexpr int SegmentFor(int a) {
        for (int i = 0; i < static_cast<int>(chance.size()); ++i)
            if (a <= chance[static_cast<std::size_t>(i)]) return i;
        return static_cast<int>(chance.size()) - 1;
    }
    /// A spin's draw: a number from 0 to 99 from the engine's generator, turned into its segment.
    [[nodiscard]] static int DrawSegment();
    /// The wheel's rotation (degrees, possibly negative) for segment `segment` and an offset of 0 to 59
    /// degrees across it: anywhere inside the segment, never on its far edge.
    [[nodiscard]] static constexpr int TargetAngle(int segment, int offset) { return segment * 60 + offset - 30; }
    /// The segment under the pointer for a wheel rotation of `degrees` (any value, whole turns ignored).
    [[nodiscard]] static int SegmentAt(float degrees);
};

} // namespace Quorlan::Tapstride::Minigames::Roulette
