/*
 * Compares day numbers, not hours, to decide whether a daily reward is due and which entry of the
 * cycle it is.
 */
#include "rewards/DailyRewardDay.h"

#include "config/DateText.h"

namespace Quorlan::Tapstride::Popups {

DailyRewardDay DailyRewardDay::For(std::string_view lastTaken, std::string_view firstOpen, std::int32_t claimed,
                                   const Config::LocalDateTime& today) {
    DailyRewardDay day;
    if (claimed < 0) claimed = 0;
    const std::optional<Config::LocalDateTime> last = Config::DateText::Parse(lastTaken);
    const std::optional<Config::LocalDateTime> first = Config::DateText::Parse(firstOpen);
    if (!last) {
        day.unreadableLastClaim = true;
        day.daysSinceClaim = 1;
    } else {
        day.daysSinceClaim = today.DayNumber() - last->DayNumber();
        // Both dates on one day with no claim counted means nothing was taken yet: a difference of
        // 0 becomes 1, or the first day would end as AlreadyClaimed.
        if (first && last->DayNumber() == first->DayNumber() && claimed == 0) day.daysSinceClaim = 1;
    }
    if (day.daysSinceClaim < 0) {
        day.outcome = Outcome::ClockSetBack;
        return day;
    }
    if (day.daysSinceClaim == 0) return day;
    day.outcome = Outcome::Offer;
    // A count of 16 offers entry 1 and stores 17; the length of the gap plays no part.
    day.entry = claimed % CycleLength;
    day.claimCount = claimed + 1;
    return day;
}

std::int64_t DailyRewardDay::DayLabel(std::int32_t index) const {
    return index + 1 + daysSinceClaim - daysSinceClaim % CycleLength;
}

} // namespace Quorlan::Tapstride::Popups
