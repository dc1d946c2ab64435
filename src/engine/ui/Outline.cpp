/*
 * Signs are dropped, so the default distance (1, -1) gives a width of 1.
 */
#include "engine/ui/Outline.h"

#include <algorithm>
#include <cmath>

namespace Quorlan::Tapstride::Engine {

float Outline::width() const {
    return std::max(std::fabs(effectDistanceValue.x), std::fabs(effectDistanceValue.y));
}

} // namespace Quorlan::Tapstride::Engine
