#pragma once

#include <cstdint>

namespace Quorlan::Tapstride::Engine {

/// Names one started routine (slot + generation), so a stale handle never stops a newer routine.
/// A default handle names nothing.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] bool valid() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
