#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/IAdsManagement.h"
#include "ads/network/MainThreadQueue.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarBool;
}
namespace Quorlan::Tapstride::Platform {
class IAdNetwork;
}

namespace Quorlan::Tapstride::Ads {
class RewardAdRequest;
}

namespace Quorlan::Tapstride::Ads::Network {

class BannerAds;
class InterstitialAds;
class RewardAd;

/// The ads facade on a real advertising network: a component of the main scene that, once created, keeps
/// itself alive across scene loads, registers itself as AdsManagement::Instance() and, two seconds later,
/// creates the rewarded and the interstitial unit unless the player is ad-free.
///
/// The network's notifications come on its own threads. The units only post them to a queue; the frame
/// step (Update) runs what was posted, in order, and only then raises the events and delivers the
/// rewarded outcome, so features are only ever called from the main thread.
///
/// A second one created while one is registered stays inert. Destroying the registered one (at quit, as it
/// survives every scene change) hands the accessor back to the null implementation, the same object as
/// before it registered.
class AdsManagement final : public Engine::ComponentOf<AdsManagement>, public IAdsManagement {
public:
    /// The ad unit identifiers the advertising network issued for this game.
    static constexpr std::string_view reward_ad = "tapstride/rewarded/main";
    static constexpr std::string_view interstitial_ad = "tapstride/interstitial/main";
    static constexpr std::string_view banner_ad = "tapstride/banner/main";
    /// Seconds from registration to creating the units: start-up settles before the first load.
    static constexpr float StartupDelay = 2;

    /// The outcome recorded for the requester and not yet delivered.
    enum class RewardAction { NONE = 0, AdClosed = 1, AdFinished = 2 };

    AdsManagement();
    AdsManagement(const AdsManagement&) = delete;
    ~AdsManagement() override;

    [[nodiscard]] Engine::Event<>& OnRewardAdAvailable() override { return rewardAdAvailable; }
    [[nodiscard]] Engine::Event<>& OnBannerAdShowed() override { return bannerAdShowed; }
    [[nodiscard]] Engine::Event<>& BeforeAdShow() override { return beforeAdShow; }
    [[nodiscard]] bool BannerIsShowed() const override;
    [[nodiscard]] bool IsActive() const override { return Activated; }
    void ShowRewardAd(RewardAdRequest* requester, std::string_view request, bool force_ad) override;
    [[nodiscard]] bool IsAvailableRewardAd(bool force_ad) const override;
    void ShowInterstitial() override;
    [[nodiscard]] bool IsAdFree() const override;

    void RequestRewardAd();
    void RequestInterstitial();
    void RequestBanner();

    // What the units use, on the main thread unless said.
    /// The advertising network of the platform services.
    [[nodiscard]] Platform::IAdNetwork& AdNetwork() const;
    /// From any thread: `work` runs on the main thread at the next frame step.
    void Post(std::function<void()> work) { notifications.Post(std::move(work)); }
    /// Starts a routine on this component that runs `then` after `seconds`; it ends with the component.
    void RunAfter(float seconds, std::function<void()> then);
    /// The requester waiting for the advert being shown, or null (also once it was destroyed).
    [[nodiscard]] RewardAdRequest* Requester() const;
    void Requester(RewardAdRequest* requester);
    [[nodiscard]] RewardAction Action() const { return action; }
    void Action(RewardAction value) { action = value; }
    /// Raise OnRewardAdAvailable / OnBannerAdShowed at the next frame step.
    void InvokeReward() { invokeReward = true; }
    void InvokeBanner() { invokeBanner = true; }

    [[nodiscard]] RewardAd* RewardUnit() const { return rewardAd.get(); }
    [[nodiscard]] InterstitialAds* InterstitialUnit() const { return interstitial.get(); }
    [[nodiscard]] BannerAds* BannerUnit() const { return banner.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine StartUp();
    static Engine::Routine After(float seconds, std::function<void()> then);
    void BeforeInterstitial();
    void DeliverOutcome();
    void Withdraw();

    bool registered = false;
    bool Activated = false;
    Config::ConVarBool* AdFree = nullptr;
    // Before the units, so it outlives them: a unit's end stops its notifications, and only then can
    // the queue they post to go.
    MainThreadQueue notifications;
    std::unique_ptr<InterstitialAds> interstitial;
    std::unique_ptr<RewardAd> rewardAd;
    std::unique_ptr<BannerAds> banner;
    Engine::Event<> rewardAdAvailable;
    Engine::Event<> bannerAdShowed;
    Engine::Event<> beforeAdShow;
    bool invokeReward = false;
    bool invokeBanner = false;
    RewardAdRequest* requester = nullptr;
    std::weak_ptr<const void> requesterLife;
    RewardAction action = RewardAction::NONE;
};

} // namespace Quorlan::Tapstride::Ads::Network
