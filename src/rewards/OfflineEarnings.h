#pragma once

#include <cstdint>
#include <string>

namespace Quorlan::Tapstride::Rewards {

/// What a player earned while the app was closed: the time away counted up to a cap, and the income of
/// that time. Pure arithmetic, so the popup's rules can be checked without a scene.
struct OfflineEarnings {
    /// Time away is paid up to eight hours.
    static constexpr std::int32_t CapSeconds = 8 * 60 * 60;
    /// Less than this is not worth a popup: it closes at once and pays nothing.
    static constexpr float MinimumIncome = 100;

    /// Seconds away, from the stamp of the last save to now, capped; 0 when the clock reads earlier than
    /// the stamp (set back), so a clock moved back pays nothing.
    std::int32_t seconds = 0;
    /// Income per second × seconds × the accessories bonus.
    float income = 0;

    static OfflineEarnings Between(std::int32_t lastSave, std::int32_t now, float perSecond, float bonus);

    /// Whether the popup shows and pays at all.
    [[nodiscard]] bool WorthShowing() const { return seconds >= 1 && income >= MinimumIncome; }
    /// "You were offline for: 08:00:00".
    [[nodiscard]] std::string AwayText() const;
    /// "You earned: $144.00K" (two decimals from ten thousand up, whole numbers below).
    [[nodiscard]] std::string EarnedText() const;
};

} // namespace Quorlan::Tapstride::Rewards
