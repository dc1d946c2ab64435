/*
 * Shows rewards as a chain of timed coroutines, with some per-frame work around it. ShowReward
 * fills the panel and starts a closing routine; that routine hides the panel and shows the next
 * queued reward, so the queue drains one display at a time. Awake has to run before Update, since
 * it fetches the two settings variables that Update reads without a null check. Update also polls
 * the welcome-back window, whose announcement comes back here through Instance() and
 * ShowRewardNext.
 */
#include "rewards/Popup_Reward.h"

#include "config/ConVarBool.h"
#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "config/Timestamp.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/Popup_OfflineIncome.h"
#include "ui/helpers/IWindowStack.h"
#include "ui/helpers/ShowAfterLvl.h"

namespace Quorlan::Tapstride::Popups {

namespace {
Popup_Reward* current = nullptr;
}

Popup_Reward* Popup_Reward::Instance() {
    return current;
}

Popup_Reward::~Popup_Reward() {
    // Cleared only while it still points here, so a display that has since taken the slot in its
    // own Awake stays published.
    if (current == this) current = nullptr;
}

void Popup_Reward::Awake() {
    current = this;
    actualIntervalCash = IntervalCash.x;
    actualIntervalTime = IntervalTime.x;
    Config::Settings& settings = Config::Settings::Instance();
    FreeBox = &settings.getConVar<Config::ConVarInteger>("free_boxes_taken");
    FreeGold = &settings.getConVar<Config::ConVarInteger>("free_gold_taken");
    boostAccountTaken = settings.getConVar("take_boostaccount")
                            .OnValueChange.Subscribe([this](Config::ConVar&, const Config::Value&,
                                                            const Config::Value& value) { BlockBoostAccount(value); });
    boostTimeTaken = settings.getConVar("take_boosttime")
                         .OnValueChange.Subscribe([this](Config::ConVar&, const Config::Value&,
                                                         const Config::Value& value) { BlockBoostTime(value); });
    if (RewardPopup != nullptr) RewardPopup->SetActive(false);
}

void Popup_Reward::OnDestroy() {
    boostAccountTaken.Reset();
    boostTimeTaken.Reset();
    if (current == this) current = nullptr;
}

// A free reward is due once its interval has passed since the stored time: taken at 1000 with an
// interval of 600, the pointer shows from 1600 on. The time boost icon is also held back until the
// clock reaches gold_multiplier_time; the cash icon has no such condition.
void Popup_Reward::Update() {
    const Config::Settings& settings = Config::Settings::Instance();
    const std::int64_t now = Config::Timestamp::time();
    if (Pointer != nullptr) {
        const bool boxDue = now - FreeBox->getInt() >= settings.getInt("interval_between_boxes");
        const bool goldDue = now - FreeGold->getInt() >= settings.getInt("interval_between_gold");
        Pointer->SetActive(boxDue || goldDue);
    }
    Countdown(BoostTimeIcon, actualIntervalTime, now >= settings.getInt("gold_multiplier_time"));
    Countdown(BoostCashIcon, actualIntervalCash, true);
    if (offlineWaiting) WatchOfflineIncome();
}

void Popup_Reward::WatchOfflineIncome() {
    auto* popup = OfflineIncome != nullptr ? OfflineIncome->GetComponent<Popup_OfflineIncome>() : nullptr;
    // AnnounceIfClosed returns true once nothing is left to announce, which ends the polling; so
    // does a missing window.
    offlineWaiting = popup != nullptr && !popup->AnnounceIfClosed();
}

void Popup_Reward::Countdown(Engine::GameObject* icon, float& remaining, bool allowed) {
    if (icon == nullptr) return;
    if (auto* gate = icon->GetComponent<Helpers::UI::ShowAfterLvl>()) {
        // Locked: the countdown starts once the gate goes, and it alone brings the icon, so the gate must
        // not show it as it lifts.
        gate->ShowOnReach = false;
        return;
    }
    // The remainder is not reset here: it keeps falling below zero and the icon stays due until a
    // change of the boost's setting starts a new interval.
    remaining -= Engine::Time::deltaTime();
    if (remaining <= 0 && allowed)
        icon->SetActive(true);
    else if (icon->activeSelf())
        icon->SetActive(false);
}

// The new value is ignored: any change of the setting hides the icon and restarts the wait at y,
// 300 seconds by default against 60 for the first showing.
void Popup_Reward::BlockBoostAccount(const Config::Value&) {
    actualIntervalCash = IntervalCash.y;
    if (BoostCashIcon != nullptr) BoostCashIcon->SetActive(false);
}

void Popup_Reward::BlockBoostTime(const Config::Value&) {
    actualIntervalTime = IntervalTime.y;
    if (BoostTimeIcon != nullptr) BoostTimeIcon->SetActive(false);
}

void Popup_Reward::ShowReward(const Engine::Sprite* sprite, std::string text) {
    if (RewardPopup == nullptr) return;
    RewardPopup->SetActive(true);
    RewardPopup->SetAsLastSibling();
    if (RewardSprite != nullptr) RewardSprite->sprite(sprite);
    if (RewardAnimator != nullptr) RewardAnimator->Play(AppearState);
    if (RewardWhiteEffect != nullptr) RewardWhiteEffect->Play();
    if (RewardCount != nullptr) RewardCount->text(std::move(text));
    // The routine gets the current number by value. With two calls at 0 s and 1 s and a display
    // time of 2.5 s, both carry 0: the first closes the panel at 2.5 s and raises the number to 1,
    // so the second, at 3.5 s, closes nothing.
    StartCoroutine(CloseReward(shownSince));
}

void Popup_Reward::ShowRewardNext(const Engine::Sprite* sprite, std::string text) {
    if (RewardPopup == nullptr) return;
    if (RewardPopup->activeSelf())
        nextRewards.emplace_back(sprite, std::move(text));
    else
        ShowReward(sprite, std::move(text));
}

Engine::Routine Popup_Reward::CloseReward(std::uint32_t showing) {
    co_await Engine::WaitForSeconds{RewardDestroyTime};
    OnRewardClosed.Invoke();
    // The display this routine was started for already went, and what shows now has its own routine.
    if (showing != shownSince) co_return;
    // Raised before the next ShowReward, so that the routine started there carries the new number.
    ++shownSince;
    if (RewardPopup != nullptr) RewardPopup->SetActive(false);
    if (RewardWhiteEffect != nullptr) RewardWhiteEffect->Stop();
    if (nextRewards.empty()) co_return;
    // Moved out first, because pop_front destroys the queue's own pair.
    auto [sprite, text] = std::move(nextRewards.front());
    nextRewards.pop_front();
    ShowReward(sprite, std::move(text));
}

void Popup_Reward::OpenOfflineIncome(std::int32_t timeStampOffline, bool instantDestroy) {
    StartCoroutine(OpenOffline(timeStampOffline, instantDestroy));
}

Engine::Routine Popup_Reward::OpenOffline(std::int32_t timeStampOffline, bool instantDestroy) {
    // Once a run: the stamp is the last save's, and a second opening would pay the same absence again.
    if (offlineOpened) co_return;
    // Set before the wait, so that a second call during the delay is refused too.
    offlineOpened = true;
    if (!instantDestroy) co_await Engine::WaitForSeconds{OfflineDelay};
    if (OfflineIncome == nullptr) co_return;
    auto* popup = OfflineIncome->GetComponent<Popup_OfflineIncome>();
    if (popup == nullptr) co_return;
    popup->Open(timeStampOffline);
    offlineWaiting = true;
}

} // namespace Quorlan::Tapstride::Popups
