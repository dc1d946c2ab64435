#pragma once

#include <cstdint>

namespace Quorlan::Tapstride::Skins {

/// A base price of the content times the remote "skin_cost_multiplier", rounded to the nearest whole
/// number with halves to the even one (1.5 × 3 = 4.5 costs 4). Skins and accessories share it, and read
/// the multiplier on every call so that a remote change reprices everything at once.
///
/// A multiplier that is not a finite number of 0 or more (a broken remote value) leaves the base price;
/// a price beyond the 32-bit range is held at its largest value.
[[nodiscard]] std::int32_t PriceWithSkinCostMultiplier(std::int32_t baseCost);

} // namespace Quorlan::Tapstride::Skins
