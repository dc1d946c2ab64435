#pragma once

#include <string>

namespace Quorlan::Tapstride::Promo {

/// The reward types a code can carry, by the number the server sends.
enum class CodeTypes { CASH = 0, MULTIPLIER_HOURS = 1, MULTIPLIER_CLICKS = 2, GOLD = 3, BOX = 4 };

/// A reward as the server gave it; `doubleReward` when the player watched an advert for it.
struct Reward {
    CodeTypes type = CodeTypes::CASH;
    float count = 0;
    bool doubleReward = false;
};

/// What a reward pays and how it is shown, worked out from the income settings of the moment.
struct PromoPayment {
    enum class Currency { Cash, Gold, Boxes, None };
    Currency currency = Currency::None;
    double cash = 0;
    float whole = 0; // gold bars or boxes
    /// The amount as the reward display shows it; empty for Currency::None.
    std::string shown;
};

inline constexpr const char* TooOldMessage = "Your app version is too old, download newer!";
/// The item identifier of the currency movement.
inline constexpr const char* PromoItemId = "Promocodes";

/// One tap's worth: the nearest whole number (halves to even) to max(1, income x 0.1 x bonus).
[[nodiscard]] double TapValue(double dollarsPerSecond, double accessoriesBonus);
/// Hours of income (1000 taps an hour for a player without income), taps, plain cash, gold or boxes
/// (whole numbers, rounded down), all doubled by the advert; an unknown type pays nothing.
/// The reward display's text for an amount of cash.
[[nodiscard]] std::string CashShown(double cash);
[[nodiscard]] PromoPayment PaymentFor(const Reward& reward, double dollarsPerSecond, double accessoriesBonus);

} // namespace Quorlan::Tapstride::Promo
