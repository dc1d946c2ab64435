#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/AdsManagement.h"
#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "ads/RewardAdRequest.h"
#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Testing {

/// An advertising network the test steers: it registers with the facade while it lives, has a rewarded
/// advert loaded or not as the test says, and keeps the requester of the advert it shows until the test
/// ends that advert (watched or closed). With `vanishes` set it reports an advert loaded but has none by the
/// time it is shown, raising NotAdCachedException as a real network would.
class ScriptedAdverts final : public Ads::IAdsManagement {
    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);

public:
    ScriptedAdverts() { Ads::AdsManagement::Register(*this, lifetime); }
    ~ScriptedAdverts() override { Ads::AdsManagement::Unregister(*this); }
    ScriptedAdverts(const ScriptedAdverts&) = delete;
    ScriptedAdverts& operator=(const ScriptedAdverts&) = delete;

    /// An advert finished loading.
    void Load() {
        loaded = true;
        rewardAdAvailable.Invoke();
    }
    void Watched() { End(true); }
    void Closed() { End(false); }

    [[nodiscard]] Engine::Event<>& OnRewardAdAvailable() override { return rewardAdAvailable; }
    [[nodiscard]] Engine::Event<>& OnBannerAdShowed() override { return bannerAdShowed; }
    [[nodiscard]] Engine::Event<>& BeforeAdShow() override { return beforeAdShow; }
    [[nodiscard]] bool BannerIsShowed() const override { return false; }
    [[nodiscard]] bool IsActive() const override { return true; }
    void ShowRewardAd(Ads::RewardAdRequest* who, std::string_view request, bool) override {
        if (!loaded || vanishes) throw Ads::NotAdCachedException("no advert loaded");
        loaded = false;
        requester = who;
        lastRequest = request;
        ++shown;
    }
    [[nodiscard]] bool IsAvailableRewardAd(bool) const override { return loaded; }
    void ShowInterstitial() override {}
    [[nodiscard]] bool IsAdFree() const override { return false; }

    bool loaded = false;
    bool vanishes = false;
    int shown = 0;
    std::string lastRequest;

private:
    void End(bool watched) {
        Ads::RewardAdRequest* who = requester;
        requester = nullptr;
        if (who == nullptr) return;
        if (watched) who->OnAdWatched();
        else who->OnAdClosed();
    }

    Ads::RewardAdRequest* requester = nullptr;
    Engine::Event<> rewardAdAvailable;
    Engine::Event<> bannerAdShowed;
    Engine::Event<> beforeAdShow;
};

} // namespace Quorlan::Tapstride::Testing
