/*
 * Drives the panel that counts a running research down and offers to shorten the wait. Show stores
 * the end time and the full duration; Refresh, called by the screen in its Update, derives the
 * time left, bar, price and advert offer from them and the current clock, so no counter is kept.
 * Both skips end in TokensManagement::SkipToken: gold finishes the research, a watched advert
 * passes an earlier end time. `timestampEnd` is the popup's own copy and has to move along with
 * the manager's.
 */
#include "tokens/screen/ResearchPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <cstdio>

#include "ads/AdsManagement.h"
#include "ads/Button_IgnoreAd.h"
#include "ads/IAdsManagement.h"
#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"
#include "shop/UpgradeManagement.h"
#include "tokens/TokensManagement.h"
#include "tokens/screen/TokenSubobject.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Tokens {

namespace {

// The hours are not wrapped into days: 3725 seconds give "1h 02m 05s" and 90000 give "25h 00m
// 00s".
std::string HoursMinutesSeconds(std::int32_t seconds) {
    char text[40];
    std::snprintf(text, sizeof text, "%dh %02dm %02ds", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

/// The research the manager watches for completion. Right after a start the manager has not picked it
/// up yet (that happens in its next per-frame check); asking it now means a skip always lands on it.
TokensManagement::Token* WatchedResearch() {
    TokensManagement& research = TokensManagement::Instance();
    if (!research.ActualUpgraded()) research.CheckUpgrades();
    return research.ActualUpgraded();
}

} // namespace

ResearchPopup::ResearchPopup(Engine::GameObject& screen, Engine::Button* closeButton) : CloseButton(closeButton) {
    Engine::GameObject& body = Kit::TemplateParts::Child(screen, 1, "panel");
    Overlay = &Kit::TemplateParts::Child(body, 2, "Overlay");
    Parent = &Kit::TemplateParts::Child(body, 3, "Parent");
    Engine::GameObject& panel = Kit::TemplateParts::Child(*Parent, 0, "popup panel");
    Title = &Kit::TemplateParts::Widget<Engine::Text>(panel, 0, "Title");
    Engine::GameObject& progress = Kit::TemplateParts::Child(panel, 1, "progress");
    Fillbar = &Kit::TemplateParts::Widget<Engine::Image>(progress, 3, "Fillbar");
    MissingTime = &Kit::TemplateParts::Widget<Engine::Text>(progress, 4, "MissingTime");
    LeftToken = &Kit::TemplateParts::Widget<Engine::Image>(panel, 2, "LeftToken");
    RightToken = &Kit::TemplateParts::Widget<Engine::Image>(panel, 3, "RightToken");
    AdSkip = &Kit::TemplateParts::Widget<Engine::Button>(panel, 4, "AdSkip");
    TimeAdCount = &Kit::TemplateParts::Widget<Engine::Text>(AdSkip->gameObject(), 0, "TimeAdCount");
    GoldSkip = &Kit::TemplateParts::Widget<Engine::Button>(panel, 5, "GoldSkip");
    GoldCount = &Kit::TemplateParts::Widget<Engine::Text>(GoldSkip->gameObject(), 0, "GoldCount");

    // Hide uses Parent, Overlay and AdSkip, so it can only run once they have been found.
    Hide();
    AdSkip->onClick.AddListener([this] { SkipAD(); });
    GoldSkip->onClick.AddListener([this] { SkipGold(); });
}

ResearchPopup::~ResearchPopup() = default;

void ResearchPopup::Show(std::int64_t TimeEnd, const Engine::Sprite* Left, const Engine::Sprite* Right,
                         std::string_view name) {
    timestampEnd = TimeEnd;
    Parent->SetActive(true);
    Overlay->SetActive(true);
    LeftToken->sprite(Left);
    RightToken->sprite(Right);
    Title->text(Shop::UpgradeManagement::Instance().GetFullname(name) + " Research...");
    // Refresh divides by this duration and returns early while Parent is inactive, so both the
    // activation and this line must come before it.
    fulltime = TokensManagement::Instance().GetFullUpdateTime(name);
    Refresh();
}

void ResearchPopup::Hide() {
    Parent->SetActive(false);
    Overlay->SetActive(false);
    // The offer is withdrawn with the panel; otherwise closing the screen later would still count
    // as turning an advert down.
    OfferAdvert(false);
}

void ResearchPopup::OfferAdvert(bool offered) {
    AdSkip->interactable(offered);
    Lacemend::Helpers::UI::Button_IgnoreAd::OfferStands(CloseButton, offered);
}

bool ResearchPopup::IsShown() const {
    return Parent->activeSelf();
}

void ResearchPopup::Refresh() {
    if (!IsShown()) return;
    const std::int64_t left = timestampEnd - Config::Timestamp::seconds();
    // Exactly 0 seconds left is still drawn as a normal countdown, with the price "Free"; only an
    // end time already passed is completed here.
    if (left < 0) {
        TokensManagement::Instance().SkipToken();
        Engine::Log::Error("Problem with time: fixed");
        Hide();
        return;
    }
    // The manager holds a research to its full duration, which is well within 32 bits.
    const auto remaining = static_cast<std::int32_t>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
    MissingTime->text(HoursMinutesSeconds(remaining));
    // With 900 of 3600 seconds left the bar shows 1 - 0.25 = 0.75. A duration of 0 gives a full
    // bar instead of a division by zero.
    Fillbar->fillAmount(fulltime > 0 ? 1 - static_cast<float>(remaining) / static_cast<float>(fulltime) : 1);

    // The label shows the time an advert takes off, not what remains: 7200 seconds left read "-1h
    // 00m".
    TimeAdCount->text("-" + TokenSubobject::FormatDuration(remaining / 2));
    OfferAdvert(Ads::AdsManagement::Instance().IsAvailableRewardAd(true));

    const std::int32_t price = GetGold();
    GoldCount->text(price == 0 ? std::string("Free") : std::to_string(price));
    GoldSkip->interactable(Player::PlayerAccount::Loaded("the research popup").Gold() >= static_cast<float>(price));
}

std::int32_t ResearchPopup::GoldForMinutes(std::int32_t minutes) {
    if (minutes <= 0) return 0;
    const float m = static_cast<float>(minutes);
    // From one minute up the logarithm is not negative, so the divisor is at least 1. The price
    // grows more slowly than the time: 1 minute costs 4, 10 minutes cost 40 / 2 = 20, and 100
    // minutes cost 400 / 3, rounded to 133.
    const float price = 4 * m / (std::log10(m) + 1);
    return static_cast<std::int32_t>(std::nearbyint(price));
}

std::int32_t ResearchPopup::GetGold() const {
    // Started minutes are dropped: 125 seconds count as 2 minutes and cost 6 gold, and 59 seconds
    // cost nothing. The clamp turns an end time in the past into 0 before the narrowing cast.
    const std::int64_t minutes = (timestampEnd - Config::Timestamp::seconds()) / 60;
    return GoldForMinutes(static_cast<std::int32_t>(std::clamp<std::int64_t>(minutes, 0, std::numeric_limits<std::int32_t>::max())));
}

void ResearchPopup::SkipGold() {
    Player::PlayerAccount& account = Player::PlayerAccount::Loaded("skipping a research");
    // The price is worked out again at the tap, since the label dates from the last Refresh.
    const std::int32_t price = GetGold();
    if (!(account.Gold() >= static_cast<float>(price))) return;
    // Gold is only taken for a research the manager will complete.
    if (!WatchedResearch()) return;
    // A free skip takes no gold but still finishes the research below.
    if (price > 0) account.SubstractGold(static_cast<float>(price), Player::ItemType::Other, "SkipToken");
    TokensManagement::Instance().SkipToken();
}

void ResearchPopup::SkipAD() {
    Ads::IAdsManagement& ads = Ads::AdsManagement::Instance();
    // The popup passes itself as the request; the halving happens in OnAdWatched, not here.
    if (ads.IsAvailableRewardAd(true)) ads.ShowRewardAd(this, "SkipToken Time", true);
}

void ResearchPopup::OnAdWatched() {
    const std::int64_t now = Config::Timestamp::seconds();
    // The half is measured from the moment the advert was watched: with now at 1000 and the end at
    // 1600, the new end is 1300. `fulltime` stays as it was, so the bar jumps forward.
    const std::int64_t half = (timestampEnd - now) / 2;
    if (WatchedResearch()) TokensManagement::Instance().SkipToken(now + half);
    timestampEnd = now + half;
    Refresh();
}

void ResearchPopup::OnAdClosed() {}

} // namespace Quorlan::Tapstride::Tokens
