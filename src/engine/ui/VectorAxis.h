#pragma once

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

/// One component of a vector by axis number (0 = x, 1 = y), for code that treats both axes alike.
inline float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace Quorlan::Tapstride::Engine
