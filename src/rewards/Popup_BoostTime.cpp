#include "rewards/Popup_BoostTime.h"

#include "config/Settings.h"
#include "config/Timestamp.h"
#include "player/PlayerAccount.h"

using namespace Quorlan::Tapstride;

void Popup_BoostTime::Income2x() {
    WatchAdvert();
}

void Popup_BoostTime::Income5x() {
    BuyWithGold();
}

void Popup_BoostTime::AddReward(int) {
    const std::int64_t end = static_cast<std::int64_t>(Config::Timestamp::time()) + Duration;
    Config::Settings::Instance().setValue("gold_multiplier_time", static_cast<std::int32_t>(end));
}

bool Popup_BoostTime::GoldOfferOpen() const {
    const Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    return account != nullptr && Cost <= account->Gold();
}

void Popup_BoostTime::Closed() {
    // The main screen's time boost icon goes until its next interval, taken or not; while a boost runs it
    // stays away in any case.
    Config::Settings::Instance().setValue("take_boosttime", false);
}
