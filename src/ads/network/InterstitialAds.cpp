/*
 * Loads an interstitial, shows it on request or when enough offers were declined, and prepares the
 * next one. Network callbacks go through the facade's queue to WaitFewSeconds, which replaces the
 * advert after a pause. Both ways of showing pass through ShowAd, so the event precedes each.
 */
#include "ads/network/InterstitialAds.h"

#include <variant>

#include "ads/network/AdsManagement.h"
#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "platform/ads/IAdNetwork.h"

namespace Quorlan::Tapstride::Ads::Network {

InterstitialAds::InterstitialAds(std::string_view adUnitId, AdsManagement& owner) : id(adUnitId), ads(&owner) {
    CreateAd();
    skipedAds = &Config::Settings::Instance().getConVar<Config::ConVarInteger>("skiped_ads");
    skipedAdChanged = skipedAds->OnValueChange.Subscribe(
        [this](Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue) {
            OnSkipedAdChanged(conVar, oldValue, newValue);
        });
}

InterstitialAds::~InterstitialAds() = default;

void InterstitialAds::CreateAd() {
    const std::uint64_t of = ++generation;
    AdsManagement* facade = ads;
    Platform::InterstitialListener listener;
    listener.FailedToLoad = [facade, this, of](const std::string&) { facade->Post([this, of] { WaitFewSeconds(of); }); };
    // Carries no generation because its handler does nothing; IsLoaded asks the advert itself.
    listener.Loaded = [facade, this] { facade->Post([this] { OnAdAvailable(); }); };
    listener.Closed = [facade, this, of] { facade->Post([this, of] { WaitFewSeconds(of); }); };
    ad = ads->AdNetwork().CreateInterstitial(id, std::move(listener));
    ad->Load();
}

void InterstitialAds::WaitFewSeconds(std::uint64_t of) {
    if (of != generation) return;
    ads->RunAfter(RetrySeconds, [this, of] {
        // Checked again after the wait: if advert 1 started two waits, the first creates advert 2
        // and the second finds 1 outdated and stops.
        if (of != generation) return;
        ad.reset();
        CreateAd();
    });
}

bool InterstitialAds::IsLoaded() const {
    return ad && ad->IsLoaded();
}

void InterstitialAds::ShowAd() {
    if (!IsLoaded()) return;
    BeforeInterstitialShow.Invoke();
    ad->Show();
}

void InterstitialAds::OnSkipedAdChanged(Config::ConVar&, const Config::Value&, const Config::Value& newValue) {
    const std::int32_t skipsToAd = Config::Settings::Instance().getInt("skips_to_ad");
    // Below 1 the rule is off: otherwise the reset to 0 would meet it again, and again.
    if (skipsToAd < 1) return;
    const auto* skipped = std::get_if<std::int32_t>(&newValue);
    if (skipped == nullptr || *skipped < skipsToAd) return;
    if (IsLoaded()) ShowAd();
    // With "skips_to_ad" at 3, a count of 2 returns above; 3 shows a loaded advert and resets the
    // count. The reset happens even when none was loaded, and the change to 0 it causes is below
    // 3, so it ends there.
    skipedAds->setValue(std::int32_t{0});
}

} // namespace Quorlan::Tapstride::Ads::Network
