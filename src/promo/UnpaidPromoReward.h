#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "promo/PromoReward.h"

namespace Quorlan::Tapstride::Promo {

/// The setting that holds a reward the server has accepted and the game has not paid yet ("" when there
/// is none). The server uses a code up for this device the moment it accepts it, so a reward that waits
/// for its advert is written to the save first: a run that ends before paying it (killed while the
/// advert plays) leaves it for the next start, which pays it plainly.
inline constexpr std::string_view UnpaidRewardKey = "promo_unpaid_reward";

/// The reward as the save keeps it: "type:count", the server's own form, with a point as the decimal mark
/// whatever the device's locale. Whether it was to be doubled is not kept: a kept reward is paid plainly.
[[nodiscard]] std::string UnpaidRecord(const Reward& reward);
/// The reward a record holds, undoubled; nothing for a record that is not one the game would write (a
/// damaged row, an amount out of range, a type this version cannot pay).
[[nodiscard]] std::optional<Reward> ReadUnpaidRecord(std::string_view record);

} // namespace Quorlan::Tapstride::Promo
