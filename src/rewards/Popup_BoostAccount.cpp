/*
 * Draws one random offer per opening and pays it one, two or five times over. The base's Open asks
 * CanOffer, then calls Prepare, which keeps the draw for the three choices. Taking it as it is
 * pays at once; the advert and gold choices go through the base, which comes back through
 * PayAdvert or PayGold. The three meet in AddReward, and Closed ends the showing.
 */
#include "rewards/Popup_BoostAccount.h"

#include "config/ConVarFloat.h"
#include "config/Format.h"
#include "config/Settings.h"
#include "config/TextMechanic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"
#include "rewards/CashCredit.h"
#include "rewards/Popup_Reward.h"

namespace Quorlan::Tapstride::Popups {

void Popup_BoostAccount::Awake() {
    BoostOfferPopup::Awake();
    cv_pointPerSecond = &Config::Settings::Instance().getConVar<Config::ConVarFloat>("dollars_per_second");
}

bool Popup_BoostAccount::CanOffer() {
    if (!RewardsList.empty()) return true;
    // Logged once per component, however often an opening is tried on the empty list.
    if (!emptyReported) Engine::Log::Error("The account boost has no offers to draw from: it stays closed");
    emptyReported = true;
    return false;
}

void Popup_BoostAccount::Prepare() {
    // Over the whole list, its last entry included.
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(RewardsList.size())));
    // A copy, and drawn stays set after closing, so an advert watched to its end after the window
    // went still pays what was offered.
    actualReward = RewardsList[index];
    drawn = true;
    if (Thumbnail != nullptr) Thumbnail->sprite(actualReward.sprite);
    if (Reward != nullptr) Reward->text(Config::Format::Text("Earn {0} Extra", {actualReward.count}));
    if (Caption != nullptr) Caption->text(actualReward.caption);
}

void Popup_BoostAccount::Income1x() {
    // Delete settles the choice, so a second press during its closing delay stops here and cannot
    // pay twice.
    if (!Offering()) return;
    AddReward(1);
    // Taken as it is, the offer is spent: the window goes, as after the other two.
    Delete();
}

void Popup_BoostAccount::Income2x() {
    WatchAdvert();
}

void Popup_BoostAccount::Income5x() {
    // The base checks the balance against Cost, pays through AddReward(5) and only then charges:
    // with a balance and a Cost of 10, an offer of 10 gold ends at 10 + 50 - 10 = 50.
    BuyWithGold();
}

void Popup_BoostAccount::AddReward(int multiplier) {
    if (!drawn) return;
    Player::PlayerAccount& account = Player::PlayerAccount::Loaded("the account boost");
    const Config::Settings& settings = Config::Settings::Instance();
    const float m = static_cast<float>(multiplier);
    const float c = static_cast<float>(actualReward.count);
    const float perSecond = cv_pointPerSecond != nullptr ? cv_pointPerSecond->getFloat()
                                                         : settings.getFloat("dollars_per_second");
    const float bonus = settings.getFloat("accessories_bonus");
    // Announced as credited: doubled while the time boost runs.
    const auto payCash = [&account](float cash) {
        const double credited = Tapstride::Rewards::CreditCash(account, cash);
        return "$" + Config::TextMechanic::FormatText(static_cast<float>(credited), 3);
    };
    std::string announced;
    switch (actualReward.type) {
    case Rewards::GOLD:
        account.AddGold(m * c, Player::ItemType::Other, ItemId);
        announced = Config::Format::Integer(multiplier * actualReward.count);
        break;
    case Rewards::BOXES:
        account.AddBoxes(m * c, Player::ItemType::Other, ItemId);
        announced = Config::Format::Integer(multiplier * actualReward.count);
        break;
    case Rewards::CLICK_1000:
        // 0.1 * 1000 makes each count worth 100 seconds of income: count 1, multiplier 2, 5
        // dollars per second and a bonus of 1 give 1000 dollars, before the time boost doubles
        // anything.
        announced = payCash(c * 0.1f * m * 1000.0f * perSecond * bonus);
        break;
    case Rewards::MINUTES:
        announced = payCash(perSecond * (m * c) * 60.0f * bonus);
        break;
    case Rewards::EXP:
        account.AddExperiencePoints(multiplier * actualReward.count);
        announced = Config::Format::Integer(multiplier * actualReward.count);
        break;
    }
    if (Popup_Reward* display = Popup_Reward::Instance()) display->ShowReward(actualReward.sprite, announced);
}

std::string Popup_BoostAccount::AdvertRequest() const {
    return RequestFor(actualReward);
}

std::string Popup_BoostAccount::RequestFor(const RewardType& reward) {
    // A MINUTES offer of 10 reads "BoostAccount TypeMINUTES Count 10", with no space after Type.
    return "BoostAccount Type" + std::string(NameOf(reward.type)) + " Count " + std::to_string(reward.count);
}

std::string_view Popup_BoostAccount::NameOf(Rewards type) {
    switch (type) {
    case Rewards::GOLD: return "GOLD";
    case Rewards::BOXES: return "BOXES";
    case Rewards::CLICK_1000: return "CLICK_1000";
    case Rewards::MINUTES: return "MINUTES";
    case Rewards::EXP: return "EXP";
    }
    return "UNKNOWN";
}

void Popup_BoostAccount::Closed() {
    // The main screen's cash boost icon goes until its next interval, taken or not.
    Config::Settings::Instance().setValue("take_boostaccount", false);
}

} // namespace Quorlan::Tapstride::Popups
