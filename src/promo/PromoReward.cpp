/*
 * Works out what a reward is worth from its type, its count and the current income. PaymentFor
 * fills in one currency, and Currency::None tells callers that the type cannot be paid.
 */
#include "promo/PromoReward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/TextMechanic.h"

namespace Quorlan::Tapstride::Promo {

double TapValue(double dollarsPerSecond, double accessoriesBonus) {
    // Income 50 with bonus 1.5 gives 7.5, rounded to 8; income 25 with bonus 1 gives 2.5, rounded
    // to 2. Without income a tap is worth 1.
    return std::nearbyint(std::max(1.0, dollarsPerSecond * 0.1 * accessoriesBonus));
}

PromoPayment PaymentFor(const Reward& reward, double dollarsPerSecond, double accessoriesBonus) {
    const double m = reward.doubleReward ? 2.0 : 1.0;
    const double count = reward.count;
    PromoPayment payment;
    switch (reward.type) {
    case CodeTypes::CASH: payment.cash = m * count; break;
    case CodeTypes::MULTIPLIER_HOURS:
        payment.cash = m * (count * 3600 * dollarsPerSecond) * accessoriesBonus;
        // Reached when income or bonus is zero: 2 hours without income pay 2 x 1000 x 1 = 2000, or
        // 4000 doubled.
        if (payment.cash == 0) payment.cash = m * (count * 1000 * TapValue(dollarsPerSecond, accessoriesBonus));
        break;
    case CodeTypes::MULTIPLIER_CLICKS: payment.cash = m * (count * TapValue(dollarsPerSecond, accessoriesBonus)); break;
    case CodeTypes::GOLD:
    case CodeTypes::BOX:
        payment.currency = reward.type == CodeTypes::GOLD ? PromoPayment::Currency::Gold : PromoPayment::Currency::Boxes;
        // Doubled before rounding down, so a count of 2.5 pays 2 plainly and 5 after an advert.
        payment.whole = static_cast<float>(std::floor(m * count));
        payment.shown = std::to_string(static_cast<long long>(payment.whole));
        return payment;
    default: return payment;
    }
    // The three cash types meet here; the other cases have already returned.
    payment.currency = PromoPayment::Currency::Cash;
    payment.shown = CashShown(payment.cash);
    return payment;
}

std::string CashShown(double cash) {
    return Config::TextMechanic::FormatText(static_cast<float>(cash), 3);
}

} // namespace Quorlan::Tapstride::Promo
