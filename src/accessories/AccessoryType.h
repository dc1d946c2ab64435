#pragma once

#include <cstdint>

namespace Quorlan::Tapstride::Accessories {

/// What an avatar item is: one clothes item is worn at a time; accessories go into the four slots.
enum class AccessoryType : std::int32_t { CLOTHES = 0, ACCESSORY = 1 };

} // namespace Quorlan::Tapstride::Accessories
