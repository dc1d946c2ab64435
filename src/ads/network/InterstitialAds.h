#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Config {
class ConVar;
class ConVarInteger;
} // namespace Quorlan::Tapstride::Config
namespace Quorlan::Tapstride::Platform {
class IInterstitialAd;
}

namespace Quorlan::Tapstride::Ads::Network {

class AdsManagement;

/// The interstitial unit: one network advert at a time, replaced by a fresh one five seconds after every
/// close or failed load. It also applies the pacing of declined offers: when "skiped_ads" reaches
/// "skips_to_ad", the loaded advert (if any) is shown and the count starts again from 0. A "skips_to_ad"
/// below 1 turns that pacing off, as no count of declines could then ever be short of it.
class InterstitialAds {
public:
    using BeforeShow = std::function<void()>;
    static constexpr float RetrySeconds = 5;

    /// Raised right before an advert is shown.
    Engine::Event<> BeforeInterstitialShow;

    /// `ads` runs the retry routines and hands the notifications to the main thread.
    InterstitialAds(std::string_view id, AdsManagement& ads);
    ~InterstitialAds();
    InterstitialAds(const InterstitialAds&) = delete;
    InterstitialAds& operator=(const InterstitialAds&) = delete;

    /// Shows the loaded advert; without one, nothing happens.
    void ShowAd();
    [[nodiscard]] bool IsLoaded() const;

private:
    void CreateAd();
    void WaitFewSeconds(std::uint64_t of);
    void OnAdAvailable() {}
    void OnSkipedAdChanged(Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue);

    std::unique_ptr<Platform::IInterstitialAd> ad;
    std::string id;
    AdsManagement* ads;
    Config::ConVarInteger* skipedAds = nullptr;
    Engine::Subscription skipedAdChanged;
    // Which network advert the notifications speak of: news of one already replaced is old news.
    std::uint64_t generation = 0;
};

} // namespace Quorlan::Tapstride::Ads::Network
