#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/AdsManagement.h"
#include "ads/IAdsManagement.h"
#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Testing {

/// An advertising network as the facade sees one: it registers itself for as long as it lives (unless
/// another one is registered) and counts what it is asked to show.
class FakeAdsNetwork final : public Ads::IAdsManagement {
    // First, as registering hands it to the facade.
    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);

public:
    FakeAdsNetwork() : registered(Ads::AdsManagement::Register(*this, lifetime)) {}
    ~FakeAdsNetwork() override { Ads::AdsManagement::Unregister(*this); }
    FakeAdsNetwork(const FakeAdsNetwork&) = delete;
    FakeAdsNetwork& operator=(const FakeAdsNetwork&) = delete;

    /// As when its component is destroyed before it could unregister.
    void Expire() { lifetime.reset(); }

    [[nodiscard]] Engine::Event<>& OnRewardAdAvailable() override { return rewardAdAvailable; }
    [[nodiscard]] Engine::Event<>& OnBannerAdShowed() override { return bannerAdShowed; }
    [[nodiscard]] Engine::Event<>& BeforeAdShow() override { return beforeAdShow; }
    [[nodiscard]] bool BannerIsShowed() const override { return false; }
    [[nodiscard]] bool IsActive() const override { return true; }
    void ShowRewardAd(Ads::RewardAdRequest*, std::string_view request, bool) override { lastRequest = request; }
    [[nodiscard]] bool IsAvailableRewardAd(bool) const override { return true; }
    void ShowInterstitial() override { ++interstitials; }
    [[nodiscard]] bool IsAdFree() const override { return false; }

    /// Whether the facade took it.
    const bool registered;
    int interstitials = 0;
    std::string lastRequest;

private:
    Engine::Event<> rewardAdAvailable;
    Engine::Event<> bannerAdShowed;
    Engine::Event<> beforeAdShow;
};

} // namespace Quorlan::Tapstride::Testing
