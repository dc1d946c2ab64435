/*
 * Keeps one banner view alive and replaces it when needed. The constructor either creates the view
 * at once or subscribes to two settings and creates it when they allow. Network callbacks post to
 * the facade's queue, and the handlers run there carry the generation of the view they speak of,
 * so news of a replaced view is ignored.
 */
#include "ads/network/BannerAds.h"

#include "ads/AdsManagement.h"
#include "ads/IAdsManagement.h"
#include "ads/network/AdsManagement.h"
#include "config/ConVarBool.h"
#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "platform/ads/IAdNetwork.h"

namespace Quorlan::Tapstride::Ads::Network {

BannerAds::BannerAds(std::string_view adUnitId, AdsManagement& a) : id(adUnitId), ads(&a) {
    Config::Settings& settings = Config::Settings::Instance();
    PlayerLvl = &settings.getConVar<Config::ConVarInteger>("player_lvl");
    DailyRewardTaken = &settings.getConVar<Config::ConVarBool>("dailyreward_taken");
    if (CanShowAd()) {
        CreateBanner();
        return;
    }
    auto changed = [this](Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue) {
        OnValueChange(conVar, oldValue, newValue);
    };
    levelChanged = PlayerLvl->OnValueChange.Subscribe(changed);
    dailyRewardChanged = DailyRewardTaken->OnValueChange.Subscribe(changed);
}

BannerAds::~BannerAds() = default;

// The level is not tested here; a change of it merely prompts another look at these two
// conditions.
bool BannerAds::CanShowAd() const {
    return DailyRewardTaken->getBool() && !Ads::AdsManagement::Instance().IsAdFree();
}

void BannerAds::OnValueChange(Config::ConVar&, const Config::Value&, const Config::Value&) {
    if (!CanShowAd()) return;
    CreateBanner();
    // The wait is over once a banner exists; later replacements come through Refresh instead.
    levelChanged.Reset();
    dailyRewardChanged.Reset();
}

void BannerAds::CreateBanner() {
    // If view 1 fails, its handlers carry 1. Once Refresh has made view 2, anything still arriving
    // with 1 no longer matches and is dropped.
    const std::uint64_t of = ++generation;
    AdsManagement* facade = ads;
    Platform::BannerListener listener;
    listener.FailedToLoad = [facade, this, of](const std::string&) { facade->Post([this, of] { WaitFewSeconds(of); }); };
    listener.LeftApplication = [facade, this, of] { facade->Post([this, of] { Refresh(of); }); };
    listener.Loaded = [facade, this, of] { facade->Post([this, of] { OnAdLoaded(of); }); };
    bannerAd = ads->AdNetwork().CreateBanner(id, std::move(listener));
    bannerAd->Load();
}

void BannerAds::Refresh(std::uint64_t of) {
    if (of != generation) return;
    bannerAd.reset();
    CreateBanner();
}

void BannerAds::WaitFewSeconds(std::uint64_t of) {
    if (of != generation) return;
    // Refresh tests the generation again after the wait, so a view replaced in the meantime is not
    // replaced a second time.
    ads->RunAfter(RetrySeconds, [this, of] { Refresh(of); });
}

void BannerAds::OnAdLoaded(std::uint64_t of) {
    if (of != generation || !bannerAd) return;
    bannerAd->Hide();
    isShowed = true;
    // Only sets a flag. This handler runs from the queue at the start of Update, so the event is
    // raised later in that step, after Show below.
    ads->InvokeBanner();
    bannerAd->Show();
}

void BannerAds::Destroy() {
    // Later news of the destroyed view is old news.
    ++generation;
    bannerAd.reset();
}

} // namespace Quorlan::Tapstride::Ads::Network
