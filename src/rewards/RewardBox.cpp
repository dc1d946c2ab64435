/*
 * Turns entries of the daily reward content into RewardBox values, prices them and pays them. Cash
 * is worked out from the settings at each call, so the amount shown and the amount paid follow the
 * income of that moment; the other kinds use Count as it stands.
 */
#include "rewards/RewardBox.h"

#include "config/Settings.h"
#include "config/TextMechanic.h"
#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"
#include "rewards/CashCredit.h"

namespace Quorlan::Tapstride::Popups {


float RewardBox::CashAmount() const {
    if (Type != RewardType::CASH) return 0;
    const Config::Settings& settings = Config::Settings::Instance();
    // Count is in hours: at 2 dollars per second, a Count of 3 and a bonus of 1.5, this gives 2 ×
    // 3600 × 3 × 1.5 = 32400.
    return settings.getFloat("dollars_per_second") * 3600.0f * static_cast<float>(Count) *
           settings.getFloat("accessories_bonus");
}

std::string RewardBox::AmountText() const {
    // The amount itself, as the header shows cash: its first three digits before the letter would read ten
    // times too much for 3600 ("360K").
    if (Type == RewardType::CASH) return CashText(CashAmount());
    return Config::TextMechanic::FormatText(static_cast<float>(Count), 3);
}

std::string RewardBox::CashText(float amount) {
    return "$" + Config::TextMechanic::FormatText(amount, 1);
}

std::string RewardBox::GiveReward(std::string_view source) const {
    Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    // Without an account nothing is paid, and the empty text tells the caller so.
    if (account == nullptr) return {};
    switch (Type) {
    case RewardType::CASH:
        // The text comes from what CreditCash returns, not from CashAmount, since the credited sum
        // can be larger.
        return CashText(static_cast<float>(Tapstride::Rewards::CreditCash(*account, CashAmount())));
    case RewardType::BOXES:
        account->AddBoxes(static_cast<float>(Count), Player::ItemType::Reward, source);
        break;
    case RewardType::GOLD:
        account->AddGold(static_cast<float>(Count), Player::ItemType::Reward, source);
        break;
    case RewardType::EXP:
        account->AddExperiencePoints(Count);
        break;
    }
    // Reached by the three counted kinds; cash has already returned its own text.
    return std::to_string(Count);
}

std::vector<RewardBox> RewardBox::LoadCycle(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    const Engine::ContentReader content(Engine::Resources::LoadJson(path), file);
    std::vector<RewardBox> cycle;
    for (const Engine::ContentReader& entry : content.Entries("rewards")) {
        RewardBox box;
        // The check admits four names only, which is why the last branch of the chain below can
        // take whatever remains as EXP. A new kind has to be added to the check, the chain and
        // GiveReward together.
        const auto type = entry.Require<std::string>("type", "cash, boxes, gold or exp", [](const std::string& name) {
            return name == "cash" || name == "boxes" || name == "gold" || name == "exp";
        });
        box.Type = type == "cash" ? RewardType::CASH
                   : type == "boxes" ? RewardType::BOXES
                   : type == "gold"  ? RewardType::GOLD
                                     : RewardType::EXP;
        box.Count = entry.Require<std::int32_t>("count", "a whole number of 1 or more", [](std::int32_t n) { return n >= 1; });
        box.Sprite = Engine::Resources::LoadSprite(entry.Require<std::string>("sprite"));
        cycle.push_back(box);
    }
    return cycle;
}

} // namespace Quorlan::Tapstride::Popups
