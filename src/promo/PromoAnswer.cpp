/*
 * Turns a reply body into a PromoAnswer. UnpaidPromoReward.cpp reads the saved record through the
 * same function, so a change to the accepted form also changes which kept rewards can still be
 * paid.
 */
#include "promo/PromoAnswer.h"

#include <charconv>
#include <cmath>

namespace Quorlan::Tapstride::Promo {

PromoAnswer ReadPromoAnswer(std::string_view body) {
    if (body == "wrongcode") return {PromoAnswer::Kind::WrongCode};
    if (body.find("alreadyused") != std::string_view::npos) return {PromoAnswer::Kind::AlreadyUsed};
    if (body.find("codeinactive") != std::string_view::npos) return {PromoAnswer::Kind::CodeInactive};

    const std::size_t colon = body.find(':');
    // No colon, or a second one as in "3:5:1", gives the default answer, Ignored.
    if (colon == std::string_view::npos || body.find(':', colon + 1) != std::string_view::npos) return {};
    const std::string_view typeText = body.substr(0, colon);
    const std::string_view countText = body.substr(colon + 1);

    int type = 0;
    const auto typeRead = std::from_chars(typeText.data(), typeText.data() + typeText.size(), type);
    double count = 0;
    const auto countRead = std::from_chars(countText.data(), countText.data() + countText.size(), count,
                                           std::chars_format::fixed);
    // from_chars stops at the first character it cannot use, so the end pointer must also reach
    // the end of the text: "3x:5" fails although 3 was read.
    const bool typeOk = typeRead.ec == std::errc() && typeRead.ptr == typeText.data() + typeText.size();
    const bool countOk = countRead.ec == std::errc() && countRead.ptr == countText.data() + countText.size() &&
                         std::isfinite(count) && count >= MinimumRewardCount && count <= MaximumRewardCount;
    if (!typeOk || !countOk) return {PromoAnswer::Kind::WrongCode};
    return {PromoAnswer::Kind::Reward, type, static_cast<float>(count)};
}

} // namespace Quorlan::Tapstride::Promo
