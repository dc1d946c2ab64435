/*
 * Reads the settings of the two boost offers from JSON and checks each field as it is read. Load
 * takes the account offer, its list of rewards, then the time offer and its duration; both offers
 * go through ReadOffer. A check pairs a test with the wording of what is expected, so a changed
 * limit has to change both.
 */
#include "rewards/BoostContent.h"

#include <array>
#include <utility>

#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"

namespace Quorlan::Tapstride::Popups {

namespace {

using Kind = Popup_BoostAccount::Rewards;

// Both the check of a reward's type and its conversion walk this list, so a kind missing here is
// refused in the content even if the enum has it.
constexpr std::array<Kind, 5> AllKinds{Kind::GOLD, Kind::BOXES, Kind::CLICK_1000, Kind::MINUTES,
                                      Kind::EXP};

BoostContent::Offer ReadOffer(const Engine::ContentReader& node) {
    BoostContent::Offer offer;
    const nlohmann::json interval = node.Require<nlohmann::json>(
        "interval", "[first, again]: two numbers of seconds, 0 or more", [](const nlohmann::json& value) {
            // The tests run left to right: the array's shape is settled before an element is
            // indexed, and the number test comes before get<float>, which would throw on a string.
            // [0, 300] passes; [60] and [-1, 300] do not.
            return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number() &&
                   value[0].get<float>() >= 0 && value[1].get<float>() >= 0;
        });
    offer.Interval = {interval[0].get<float>(), interval[1].get<float>()};
    offer.FromLevel = node.Require<std::int32_t>("from_level", "a level, 1 or more", [](std::int32_t l) { return l >= 1; });
    offer.Cost = node.Require<float>("cost", "gold bars above 0", [](float cost) { return cost > 0; });
    return offer;
}

} // namespace

BoostContent BoostContent::Load(std::string_view path) {
    const Engine::ContentReader content(Engine::Resources::LoadJson(path), std::string(path) + ".json");
    BoostContent loaded;
    const Engine::ContentReader account = content.Object("account");
    loaded.Account = ReadOffer(account);
    for (const Engine::ContentReader& entry : account.Entries("rewards")) {
        AccountReward reward;
        const auto type = entry.Require<std::string>("type", "GOLD, BOXES, CLICK_1000, MINUTES or EXP",
                                                     [](const std::string& name) {
                                                         for (Kind known : AllKinds)
                                                             if (Popup_BoostAccount::NameOf(known) == name) return true;
                                                         return false;
                                                     });
        // The check above lets through only names from AllKinds, so this pass finds a match and
        // the default GOLD is not kept by mistake.
        for (Kind known : AllKinds)
            if (Popup_BoostAccount::NameOf(known) == type) reward.Type = known;
        reward.Sprite = entry.Require<std::string>("sprite", "a picture among the assets", [](const std::string& sprite) {
            return Engine::Resources::FindAsset(sprite, {".svg", ".png"}).has_value();
        });
        reward.Count = entry.Require<int>("count", "a positive whole number", [](int count) { return count > 0; });
        reward.Caption = entry.Optional<std::string>("caption", "");
        loaded.Rewards.push_back(std::move(reward));
    }
    const Engine::ContentReader time = content.Object("time");
    loaded.Time = ReadOffer(time);
    loaded.Duration =
        time.Require<std::int32_t>("duration", "seconds above 0", [](std::int32_t seconds) { return seconds > 0; });
    return loaded;
}

} // namespace Quorlan::Tapstride::Popups
