#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/LocalDateTime.h"

namespace Quorlan::Tapstride::Popups {

/// What today holds in the daily reward cycle, worked out from the stored claim count and dates.
struct DailyRewardDay {
    static constexpr std::int32_t CycleLength = 15;

    enum class Outcome {
        /// A reward can be claimed today.
        Offer,
        /// Claimed today already: nothing to show.
        AlreadyClaimed,
        /// The device's date lies before the last claim: the streak starts over, nothing is paid today.
        ClockSetBack,
    };

    Outcome outcome = Outcome::AlreadyClaimed;
    /// Whole days since the last claim (1 on the very first day).
    std::int64_t daysSinceClaim = 0;
    /// The entry offered: claim count mod the cycle.
    std::int32_t entry = 0;
    /// The claim count stored when today's reward is claimed.
    std::int32_t claimCount = 0;
    /// The stored last-claim date could not be read; it is treated as yesterday's, so the streak goes on
    /// with its next entry rather than with a guess.
    bool unreadableLastClaim = false;

    /// `lastTaken` and `firstOpen` as stored ("dailyreward_lasttaken", "first_open"), in the culture that
    /// wrote them or in the ISO form; `claimed` is "dailyreward_dayinrow".
    static DailyRewardDay For(std::string_view lastTaken, std::string_view firstOpen, std::int32_t claimed,
                              const Config::LocalDateTime& today);

    /// The label of cell `index` when it is not today's: "Day N", numbered on from the cycle of the last
    /// claim once 15 days or more have passed.
    [[nodiscard]] std::int64_t DayLabel(std::int32_t index) const;
};

} // namespace Quorlan::Tapstride::Popups
