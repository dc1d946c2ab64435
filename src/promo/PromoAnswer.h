#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Promo {

/// The redemption server's answer, read by the game's table: three error words, a reward
/// "type:count", or something to ignore without a word.
struct PromoAnswer {
    enum class Kind { Ignored, WrongCode, AlreadyUsed, CodeInactive, Reward };
    Kind kind = Kind::Ignored;
    int type = 0;
    float count = 0;
};

inline constexpr std::string_view WrongCodeMessage = "Code incorrect:)";
inline constexpr std::string_view AlreadyUsedMessage = "Code was already used by You:)";
inline constexpr std::string_view CodeInactiveMessage = "Code inactive!";

/// The amounts a reward may carry; anything else is no reward.
inline constexpr double MinimumRewardCount = 0.001;
inline constexpr double MaximumRewardCount = 1e9;

/// The tests go in the table's order: exactly "wrongcode", then "alreadyused" or "codeinactive"
/// anywhere in the body, then exactly two parts at ":". The count is read with a point as the
/// decimal mark whatever the device's locale (the server writes it so); a type or count that does
/// not read as a number, or a count that is not finite or out of range, makes the answer WrongCode:
/// the code pays nothing and the player hears it is not valid.
[[nodiscard]] PromoAnswer ReadPromoAnswer(std::string_view body);

} // namespace Quorlan::Tapstride::Promo
