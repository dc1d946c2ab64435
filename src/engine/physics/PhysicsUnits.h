#pragma once

#include <numbers>

#include <box2d/b2_math.h>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine::PhysicsUnits {

/// Canvas units per Box2D metre. Box2D is tuned for bodies of 0.1 to 10 m, and the canvas is 640 x 960
/// units, so 100 keeps a sneaker (~1 m) and the whole screen (6.4 x 9.6 m) in its comfortable range.
inline constexpr float UnitsPerMetre = 100.0F;
/// The engine speaks degrees, Box2D radians.
inline constexpr float DegreesPerRadian = 180.0F / std::numbers::pi_v<float>;

[[nodiscard]] constexpr float ToMetres(float units) { return units / UnitsPerMetre; }
[[nodiscard]] constexpr float ToUnits(float metres) { return metres * UnitsPerMetre; }
[[nodiscard]] inline b2Vec2 ToMetres(Vector2 units) { return {ToMetres(units.x), ToMetres(units.y)}; }
[[nodiscard]] inline Vector2 ToUnits(b2Vec2 metres) { return {ToUnits(metres.x), ToUnits(metres.y)}; }

} // namespace Quorlan::Tapstride::Engine::PhysicsUnits
