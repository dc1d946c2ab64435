#pragma once

#include "engine/core/Vector2.h"

/// The random throw the flying tap effects share: a spin either way, never none, and a push of 1000 to 1999
/// force units in a random direction.
namespace RandomThrow {

/// Whole degrees from -limit up to limit - 1, with 0 replaced by limit.
[[nodiscard]] float Spin(int limit);

/// x drawn from -1 to 1 and y from minY to 1 (both inclusive), times a whole number from 1000 to 1999.
[[nodiscard]] Quorlan::Tapstride::Engine::Vector2 Push(float minY);

} // namespace RandomThrow
