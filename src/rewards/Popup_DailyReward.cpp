/*
 * Decides once whether a daily reward is due, lets the player claim it and then hands over to the
 * welcome-back income. OnEnable either builds the grid and waits, or schedules the closing for the
 * next frame. A claim, a dismissal and a day with nothing to claim meet in Finish, which settles
 * the window and announces it through "dailyreward_taken". The flags decided, claimed and settled
 * keep those routes from running twice.
 */
#include "rewards/Popup_DailyReward.h"

#include <string>

#include "config/DateText.h"
#include "config/LocalDateTime.h"
#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/Popup_Reward.h"
#include "ui/helpers/IWindowStack.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Popups {

namespace {

Engine::Text& TextOf(Engine::GameObject& cell, std::size_t index, const char* role) {
    return Kit::TemplateParts::Widget<Engine::Text>(cell, index, role);
}

} // namespace

void Popup_DailyReward::OnEnable() {
    // The window can be enabled again after another one covered it; a second pass would add
    // another click listener and another set of cells.
    if (decided) return;
    decided = true;
    Config::Settings& settings = Config::Settings::Instance();
    TimeStampOffline = settings.getInt("offline_income");
    if (ButtonClaimReward != nullptr) {
        ButtonClaimReward->onClick.AddListener([this] { ClaimReward(); });
        ButtonClaimReward->interactable(false);
    }
    // No daily reward before the first shoe is chosen.
    if (!settings.getBool("skin_chosen")) {
        StartCoroutine(FinishLater(0, true));
        return;
    }
    const Config::LocalDateTime now = Config::LocalDateTime::Now();
    today = DailyRewardDay::For(settings.getString("dailyreward_lasttaken"), settings.getString("first_open"),
                                settings.getInt("dailyreward_dayinrow"), now);
    if (today.unreadableLastClaim)
        Engine::Log::Warning("Daily reward: the last claim's date \"" + settings.getString("dailyreward_lasttaken") +
                             "\" cannot be read; the streak goes on from it");
    switch (today.outcome) {
    case DailyRewardDay::Outcome::Offer:
        if (Rewards.empty()) {
            StartCoroutine(FinishLater(0, true));
            return;
        }
        BuildGrid();
        if (ButtonClaimReward != nullptr) ButtonClaimReward->interactable(true);
        return;
    case DailyRewardDay::Outcome::ClockSetBack:
        // The saved claim lies ahead of the clock: nothing is paid, and the streak starts over
        // from today's date, so the next start no longer finds that claim in the future.
        settings.setValue("dailyreward_lasttaken", Config::DateText::IsoDate(now));
        settings.setValue("dailyreward_dayinrow", 0);
        break;
    case DailyRewardDay::Outcome::AlreadyClaimed:
        break;
    }
    StartCoroutine(FinishLater(0, true));
}

void Popup_DailyReward::BuildGrid() {
    // Wraps the entry onto the list: entry 16 on a list of 15 gives index 1. The list must not be
    // empty, which OnEnable has checked.
    const auto todayEntry = static_cast<std::size_t>(today.entry) % Rewards.size();
    if (Grid != nullptr && CellTemplate != nullptr) {
        for (std::size_t i = 0; i < Rewards.size(); ++i) {
            const RewardBox& reward = Rewards[i];
            Engine::GameObject& cell = Engine::Instantiate(*CellTemplate, Grid);
            cell.name("Day" + std::to_string(i + 1));
            cell.SetActive(true);
            auto& image = Kit::TemplateParts::Widget<Engine::Image>(cell, 1, "image");
            image.sprite(reward.Sprite);
            if (i < todayEntry) image.color(halfVisible);
            else TextOf(cell, 3, "amount").text(reward.AmountText());
            // Only today's cell keeps its amount. With todayEntry 2, the cells at indexes 0 and 1
            // are dimmed, index 2 reads "Today" and the others get a day number.
            if (i == todayEntry) {
                if (auto* button = cell.GetComponent<Engine::Button>()) button->interactable(false);
                TextOf(cell, 2, "day").text("Today");
            } else {
                Engine::Destroy(Kit::TemplateParts::Child(cell, 3, "amount"));
                TextOf(cell, 2, "day").text("Day " + std::to_string(today.DayLabel(static_cast<std::int32_t>(i))));
            }
        }
    }
    if (TodayObject != nullptr) {
        Kit::TemplateParts::Widget<Engine::Image>(*TodayObject, 1, "image").sprite(Rewards[todayEntry].Sprite);
        TextOf(*TodayObject, 2, "amount").text(Rewards[todayEntry].AmountText());
    }
}

void Popup_DailyReward::ClaimReward() {
    // Once: a second press in the moment before the window goes must not pay again.
    if (claimed || settled || today.outcome != DailyRewardDay::Outcome::Offer || Rewards.empty()) return;
    claimed = true;
    if (ButtonClaimReward != nullptr) ButtonClaimReward->interactable(false);
    Config::Settings& settings = Config::Settings::Instance();
    // Saved before the reward is given, so whatever runs inside GiveReward finds the day already
    // claimed.
    settings.setValue("dailyreward_dayinrow", today.claimCount);
    settings.setValue("dailyreward_lasttaken", Config::DateText::IsoDate(Config::LocalDateTime::Now()));
    const RewardBox& reward = Rewards[static_cast<std::size_t>(today.entry) % Rewards.size()];
    reward.GiveReward(Source);
    if (Popup_Reward* display = Popup_Reward::Instance())
        display->ShowReward(reward.Sprite, reward.Type == RewardType::CASH ? reward.AmountText()
                                                                          : std::to_string(reward.Count));
    StartCoroutine(FinishLater(CloseDelay, false));
}

Engine::Routine Popup_DailyReward::FinishLater(float seconds, bool instant) {
    // Even with no delay the closing waits a frame, since OnEnable starts this while the window is
    // still being opened.
    if (seconds > 0)
        co_await Engine::WaitForSeconds{seconds};
    else
        co_await Engine::NextFrame{};
    Finish(instant);
}

void Popup_DailyReward::OnDisable() {
    // Closed by the stack (a tap outside) before anything was settled: the player passed on today's claim,
    // which stays for the next start, and the run goes on as after a claim.
    if (!decided || settled || Windows == nullptr || Windows->IsOpen(gameObject())) return;
    // The scene going with the game: there is no welcome-back window left to open, and the claim (and the
    // time away) wait for the next start.
    if (const Engine::Scene* scene = gameObject().scene(); scene != nullptr && !scene->isLoaded()) return;
    // A tap outside during the delay after a claim lands here too and ends as the claim would
    // have: instant is true only when nothing was claimed.
    Finish(!claimed);
}

void Popup_DailyReward::Finish(bool instant) {
    if (settled) return;
    // Set before GoBack, which hides this window and so runs OnDisable; that would otherwise call
    // Finish again.
    settled = true;
    InstantDestroy = instant;
    // GoBack names no window, so it is called only while this one is both open and showing.
    if (Windows != nullptr && Windows->IsOpen(gameObject()) && gameObject().activeSelf()) Windows->GoBack();
    Engine::Destroy(gameObject());
    // Popup_FirstShoe waits on this setting to open its choice.
    Config::Settings::Instance().setValue("dailyreward_taken", true);
    if (Popup_Reward* display = Popup_Reward::Instance()) display->OpenOfflineIncome(TimeStampOffline, InstantDestroy);
}


} // namespace Quorlan::Tapstride::Popups
