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
class ConVarBool;
class ConVarInteger;
} // namespace Quorlan::Tapstride::Config
namespace Quorlan::Tapstride::Engine {
class GameObject;
}
namespace Quorlan::Tapstride::Platform {
class IBannerView;
}

namespace Quorlan::Tapstride::Ads::Network {

class AdsManagement;

/// The banner unit: a banner across the bottom of the screen, created once the player has taken the daily
/// reward and is not ad-free (until then it waits, testing again whenever the level or that flag changes),
/// replaced when the player leaves through it and five seconds after a failed load.
class BannerAds {
public:
    using BannerAdShowed = std::function<void()>;
    static constexpr float RetrySeconds = 5;

    /// Declared here for the facade's event of the same name, which is the one raised.
    Engine::Event<> OnBannerAdShowed;
    /// Kept for the screen's top bar; the unit does not read it.
    Engine::GameObject* TopBar = nullptr;

    BannerAds(std::string_view id, AdsManagement& a);
    ~BannerAds();
    BannerAds(const BannerAds&) = delete;
    BannerAds& operator=(const BannerAds&) = delete;

    [[nodiscard]] bool CanShowAd() const;
    [[nodiscard]] bool IsShowed() const { return isShowed; }
    /// Takes the banner off the screen for good.
    void Destroy();

private:
    void CreateBanner();
    void OnValueChange(Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue);
    void Refresh(std::uint64_t of);
    void WaitFewSeconds(std::uint64_t of);
    void OnAdLoaded(std::uint64_t of);

    Config::ConVarInteger* PlayerLvl = nullptr;
    Config::ConVarBool* DailyRewardTaken = nullptr;
    std::unique_ptr<Platform::IBannerView> bannerAd;
    bool isShowed = false;
    std::string id;
    AdsManagement* ads;
    Engine::Subscription levelChanged;
    Engine::Subscription dailyRewardChanged;
    std::uint64_t generation = 0;
};

} // namespace Quorlan::Tapstride::Ads::Network
