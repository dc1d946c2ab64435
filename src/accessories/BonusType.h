#pragma once

#include <cstdint>

namespace Quorlan::Tapstride::Accessories {

/// The kind of bonus an item is labelled with. Every registered item gets HIGHER_INCOME; the income
/// multiplier does not depend on it.
enum class BonusType : std::int32_t { GOLD_BAR_CHANCE = 0, HIGHER_INCOME = 1 };

} // namespace Quorlan::Tapstride::Accessories
