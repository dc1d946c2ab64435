#pragma once

#include <cstdint>

namespace Quorlan::Tapstride::Accessories {

/// The one currency an avatar item is sold for.
enum class PaymentType : std::int32_t { GOLD = 0, BOXES = 1 };

} // namespace Quorlan::Tapstride::Accessories
