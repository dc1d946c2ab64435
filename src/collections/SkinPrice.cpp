/*
 * Scales a base price by a remotely set multiplier, rounds it and clamps it to the 32-bit range.
 */
#include "collections/SkinPrice.h"

#include <cmath>
#include <limits>

#include "config/Format.h"
#include "config/Settings.h"

namespace Quorlan::Tapstride::Skins {

std::int32_t PriceWithSkinCostMultiplier(std::int32_t baseCost) {
    const float multiplier = Config::Settings::Instance().getFloat("skin_cost_multiplier");
    if (!std::isfinite(multiplier) || multiplier < 0) {
        return baseCost;
    }
    // The product in float, as the multiplier is one: 1.5 × 3 must be exactly 4.5 to round to the even 4.
    const float price = multiplier * static_cast<float>(baseCost);
    const double rounded = Config::Format::RoundHalfEven(static_cast<double>(price), 0);
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    constexpr double smallest = std::numeric_limits<std::int32_t>::min();
    // Clamping comes before the cast, which is undefined for values out of range. At multiplier 1
    // a base of 2147483647 becomes 2147483648 in float and is brought back here; an infinite
    // product ends here too.
    if (!(rounded < largest)) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (rounded < smallest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(rounded);
}

} // namespace Quorlan::Tapstride::Skins
