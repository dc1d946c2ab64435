#pragma once

#include <string>
#include <string_view>

#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "ads/RewardAdRequest.h"

namespace Quorlan::Tapstride::Testing {

/// Adverts as the test decides: the requester is kept, and the test ends the advert either way, or
/// there is no advert to show at all.
class ScriptedAds final : public Ads::IAdsManagement {
public:
    Engine::Event<>& OnRewardAdAvailable() override { return event; }
    Engine::Event<>& OnBannerAdShowed() override { return event; }
    Engine::Event<>& BeforeAdShow() override { return event; }
    bool BannerIsShowed() const override { return false; }
    bool IsActive() const override { return true; }
    void ShowRewardAd(Ads::RewardAdRequest* requester, std::string_view request, bool) override {
        if (!loaded) throw Ads::NotAdCachedException();
        showing = requester;
        described = std::string(request);
    }
    bool IsAvailableRewardAd(bool) const override { return loaded; }
    void ShowInterstitial() override {}
    bool IsAdFree() const override { return false; }

    bool loaded = true;
    Ads::RewardAdRequest* showing = nullptr;
    std::string described;

private:
    Engine::Event<> event;
};

} // namespace Quorlan::Tapstride::Testing
