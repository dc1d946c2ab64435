#include "rewards/OfflineEarnings.h"

#include <algorithm>
#include <cstdio>

#include "config/TextMechanic.h"

namespace Quorlan::Tapstride::Rewards {

OfflineEarnings OfflineEarnings::Between(std::int32_t lastSave, std::int32_t now, float perSecond, float bonus) {
    // In 64 bits: a stamp far in the future (a clock set back years) must not overflow into a long absence.
    const std::int64_t away = static_cast<std::int64_t>(now) - lastSave;
    OfflineEarnings earned;
    earned.seconds = static_cast<std::int32_t>(std::clamp<std::int64_t>(away, 0, CapSeconds));
    earned.income = perSecond * static_cast<float>(earned.seconds) * bonus;
    return earned;
}

std::string OfflineEarnings::AwayText() const {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return std::string("You were offline for: ") + clock;
}

std::string OfflineEarnings::EarnedText() const {
    return "You earned: $" + Config::TextMechanic::FormatText(income, income >= 10000 ? 2 : 0);
}

} // namespace Quorlan::Tapstride::Rewards
