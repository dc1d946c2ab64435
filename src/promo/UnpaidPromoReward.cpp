#include "promo/UnpaidPromoReward.h"

#include <array>
#include <charconv>

#include "promo/PromoAnswer.h"

namespace Quorlan::Tapstride::Promo {

std::string UnpaidRecord(const Reward& reward) {
    // The shortest fixed text that reads back as the same float.
    std::array<char, 64> count{};
    const auto written = std::to_chars(count.data(), count.data() + count.size(), reward.count, std::chars_format::fixed);
    return std::to_string(static_cast<int>(reward.type)) + ":" + std::string(count.data(), written.ptr);
}

std::optional<Reward> ReadUnpaidRecord(std::string_view record) {
    const PromoAnswer answer = ReadPromoAnswer(record);
    if (answer.kind != PromoAnswer::Kind::Reward) return std::nullopt;
    const Reward reward{static_cast<CodeTypes>(answer.type), answer.count, false};
    // Only rewards this version can pay are ever kept.
    if (PaymentFor(reward, 0, 1).currency == PromoPayment::Currency::None) return std::nullopt;
    return reward;
}

} // namespace Quorlan::Tapstride::Promo
