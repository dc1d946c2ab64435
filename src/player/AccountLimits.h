#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Player::AccountLimits {

/// The highest player level. The experience curve stays finite well past it, and it bounds the level-up loop
/// that a loaded level or experience drives.
inline constexpr std::int32_t MaxLevel = 500;

/// A loaded level held to 1 to MaxLevel, with one error line when it was not: a damaged row would otherwise
/// make the level-up loop run some 2^31 times.
inline std::int32_t HeldLevel(std::int32_t level) {
    if (level >= 1 && level <= MaxLevel) return level;
    const std::int32_t held = level < 1 ? 1 : MaxLevel;
    Engine::Log::Error("Saved player level " + std::to_string(level) + " is out of range; using " +
                       std::to_string(held));
    return held;
}

/// A loaded balance (cash, gems, boxes, experience) held to what it can mean: not negative, not NaN, finite.
template <class Number> Number HeldBalance(std::string_view key, Number value) {
    Number held = value;
    if (std::isnan(value) || value < 0) held = 0;
    else if (std::isinf(value)) held = std::numeric_limits<Number>::max();
    if (held == value) return value;
    Engine::Log::Error("Saved " + std::string(key) + " " + std::to_string(value) + " is out of range; using " +
                       std::to_string(held));
    return held;
}

} // namespace Quorlan::Tapstride::Player::AccountLimits
