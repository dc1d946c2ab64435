/*
 * Switches one button between a free claim and an advert offer. SelectState runs each frame and
 * picks the state from the saved time of the last free claim; GetReward, on a click, acts on the
 * state last picked. A free claim is paid at once, an advert only when OnAdWatched is called, and
 * both go through AddReward. ConVar, TimeFree and Reward_Type must be set before Awake, which
 * looks up the saved time and publishes the cooldown with them.
 */
#include "rewards/FreeReward.h"

#include <cmath>
#include <cstdio>

#include "ads/AdsManagement.h"
#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"
#include "ui/helpers/IWindowStack.h"

namespace Quorlan::Tapstride::Popups {

void FreeReward::Awake() {
    button = GetComponent<Engine::Button>();
    if (button != nullptr) button->onClick.AddListener([this] { GetReward(); });

    Config::Settings& settings = Config::Settings::Instance();
    conVarInteger = &settings.getConVar<Config::ConVarInteger>(ConVar);
    // Never claimed: the first free claim is there at once.
    if (conVarInteger->getInt() == 0) settings.setValue(ConVar, Config::Timestamp::time() - TimeFree);
    // The reward display's pointer and the reminders read the cooldown from here.
    settings.setValue(Reward_Type == RewardType::GOLD ? "interval_between_gold" : "interval_between_boxes", TimeFree);

    adAvailable = Ads::AdsManagement::Instance().OnRewardAdAvailable().Subscribe([this] { OnRewardAdAvailable(); });
    SelectState();
}

void FreeReward::Update() {
    SelectState();
}

void FreeReward::ActualState(State state) {
    _state = state;
    const bool free = state == State::FREE;
    if (Text != nullptr) Text->text(free ? FreeRewardText : WatchAdText);
    if (CountText != nullptr) CountText->text(std::to_string(free ? CountFree : CountAd));
}

void FreeReward::SelectState() {
    // Subtracted in 64 bits. With TimeFree at 14400, a claim 14399 seconds ago still gives AD and
    // one 14400 seconds ago gives FREE; a saved time in the future gives a negative result and so
    // AD.
    const std::int64_t since = static_cast<std::int64_t>(Config::Timestamp::time()) - conVarInteger->getInt();
    if (since >= TimeFree) {
        if (button != nullptr) button->interactable(true);
        ActualState(State::FREE);
        return;
    }
    // Reached only while the free claim is waiting, so the advert cooldown stands still in the
    // FREE state. It may run below 0; from then on only its sign matters.
    actualTime -= Engine::Time::deltaTime();
    // Writes the advert text first, because the countdown below has to replace it.
    ActualState(State::AD);
    const bool offer = actualTime <= 0 && Ads::AdsManagement::Instance().IsAvailableRewardAd(true);
    if (button != nullptr) button->interactable(offer);
    // Waiting for the advert cooldown shows what is left; waiting for an advert to load shows the offer.
    if (!offer && actualTime > 0 && Text != nullptr) Text->text(CooldownText(actualTime));
}

void FreeReward::GetReward() {
    if (_state == State::FREE) {
        AddReward(CountFree);
        // Saving the time before SelectState makes the elapsed time start near 0, so the same
        // click already moves the button on to the advert offer.
        Config::Settings::Instance().setValue(ConVar, Config::Timestamp::time());
        SelectState();
        return;
    }
    Ads::IAdsManagement& ads = Ads::AdsManagement::Instance();
    if (actualTime > 0 || !ads.IsAvailableRewardAd(true)) return;
    try {
        ads.ShowRewardAd(this, std::string("FreeReward ") + FreeReward::NameOf(Reward_Type), true);
    } catch (const Ads::NotAdCachedException&) {
        // Gone between the check and the show: the offer waits for the next advert.
        if (button != nullptr) button->interactable(false);
        return;
    }
    // Set only after the show went through: an advert that was gone starts no cooldown.
    actualTime = static_cast<float>(TimeAd);
}

void FreeReward::AddReward(int count) {
    Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    if (account == nullptr) {
        Engine::Log::Error("free reward not paid: no player account");
        return;
    }
    if (Reward_Type == RewardType::GOLD) {
        account->AddGold(static_cast<float>(count), Player::ItemType::Boosts, "Boost Gold");
    } else {
        account->AddBoxes(static_cast<float>(count), Player::ItemType::Boosts, "Boost Box");
    }
    if (Windows != nullptr) Windows->CloseWindow();
    if (Announce) Announce(Reward, std::to_string(count));
}

void FreeReward::OnRewardAdAvailable() {
    if (_state == State::AD && actualTime <= 0 && button != nullptr) button->interactable(true);
}

void FreeReward::OnAdWatched() {
    SelectState();
    // Pays the advert amount whatever state SelectState has just picked, and leaves the saved time
    // of the free claim alone.
    AddReward(CountAd);
}

void FreeReward::OnAdClosed() {
    SelectState();
}

const char* FreeReward::NameOf(RewardType type) {
    return type == RewardType::GOLD ? "GOLD" : "BOX";
}

std::string FreeReward::CooldownText(float seconds) {
    // Rounded up, so 0.2 seconds still reads 00:01 and 00:00 appears only at zero or below. 3898.5
    // becomes 3899, which is 1 hour, 4 minutes and 59 seconds: 1:04:59.
    const auto whole = static_cast<long long>(std::ceil(std::fmax(0.0f, seconds)));
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const long long rest = whole % 60;
    char text[32];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, rest);
    }
    return text;
}

} // namespace Quorlan::Tapstride::Popups
