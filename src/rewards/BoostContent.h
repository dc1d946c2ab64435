#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "rewards/Popup_BoostAccount.h"

namespace Quorlan::Tapstride::Popups {

/// The two boost offers of the main screen as the content file "Rewards/boosts" gives them.
struct BoostContent {
    static constexpr std::string_view Path = "Rewards/boosts";

    /// When an offer's icon shows, and the window behind it.
    struct Offer {
        /// x: seconds of play before the icon first shows; y: seconds after the window closed.
        Engine::Vector2 Interval{60, 300};
        /// The player level from which the icon shows at all.
        std::int32_t FromLevel = 1;
        /// Gold bars for the gold choice.
        float Cost = 10;
    };
    struct AccountReward {
        Popup_BoostAccount::Rewards Type = Popup_BoostAccount::Rewards::GOLD;
        std::string Sprite;
        int Count = 0;
        std::string Caption;
    };

    Offer Account;
    /// What the account boost draws from; may be empty (the offer is then not made).
    std::vector<AccountReward> Rewards;
    Offer Time;
    /// Seconds of doubled cash gains.
    std::int32_t Duration = 600;

    /// Fails with a ContentError naming the entry and field of a mistake; a picture that is not among the
    /// assets is one.
    [[nodiscard]] static BoostContent Load(std::string_view path = Path);
};

} // namespace Quorlan::Tapstride::Popups
