#pragma once

#include <string_view>

#include "ads/IAdsManagement.h"
#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Ads::Network {

/// The ads facade while no advertising network is registered: it shows nothing and answers every
/// question negatively. A rewarded offer used here hears OnAdClosed() at once, so it never waits for an
/// outcome that cannot come.
///
/// One object for the whole process (see AdsManagement::Instance()). Listeners subscribed here keep
/// hearing the events after a network registers, because the network raises these too (InvokeReward and
/// its siblings).
class NullAdsManagement final : public IAdsManagement {
public:
    [[nodiscard]] Engine::Event<>& OnRewardAdAvailable() override { return rewardAdAvailable; }
    [[nodiscard]] Engine::Event<>& OnBannerAdShowed() override { return bannerAdShowed; }
    [[nodiscard]] Engine::Event<>& BeforeAdShow() override { return beforeAdShow; }

    [[nodiscard]] bool BannerIsShowed() const override { return false; }
    [[nodiscard]] bool IsActive() const override { return false; }
    /// Calls the requester's OnAdClosed() before returning; a null requester hears nothing.
    void ShowRewardAd(RewardAdRequest* requester, std::string_view request, bool force_ad) override;
    [[nodiscard]] bool IsAvailableRewardAd(bool) const override { return false; }
    void ShowInterstitial() override {}
    [[nodiscard]] bool IsAdFree() const override { return false; }

    /// Raise OnBannerAdShowed, OnRewardAdAvailable and BeforeAdShow respectively, when they have
    /// listeners. A listener's exception propagates to the caller.
    void InvokeBanner();
    void InvokeReward();
    void InvokeInterstitial();

private:
    Engine::Event<> rewardAdAvailable;
    Engine::Event<> bannerAdShowed;
    Engine::Event<> beforeAdShow;
};

} // namespace Quorlan::Tapstride::Ads::Network
