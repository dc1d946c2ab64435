#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Platform {
class IRewardedVideo;
}
namespace Quorlan::Tapstride::Ads {
class RewardAdRequest;
}

namespace Quorlan::Tapstride::Ads::Network {

class AdsManagement;

/// The rewarded-video unit: loads an advert at once, shows it for a requester, and loads the next one
/// after every close, or five seconds after a failed load. Its handlers run on the main thread, posted
/// there by the network's notifications; they record the outcome on the facade, which delivers it.
class RewardAd {
public:
    using RewardAdAvailable = std::function<void()>;
    /// Seconds between a failed load and the next.
    static constexpr float RetrySeconds = 5;

    /// Declared here for the facade's event of the same name, which is the one raised.
    Engine::Event<> OnRewardAdAvailable;

    RewardAd(std::string_view id, AdsManagement& adsManagement);
    /// Stops the network's notifications: none reaches this unit afterwards.
    ~RewardAd();
    RewardAd(const RewardAd&) = delete;
    RewardAd& operator=(const RewardAd&) = delete;

    [[nodiscard]] bool IsAdAvailable() const;
    void ShowRewardAd(RewardAdRequest* request, std::string_view request1);

private:
    void OnAdFinished();
    void OnAdClosed();
    void Refresh();
    void WaitFewSeconds(const std::string& message);
    void OnAdAvailable();

    RewardAdRequest* request = nullptr;
    Platform::IRewardedVideo* rewardAD;
    std::string rewardID;
    AdsManagement* ads;
    std::string request1;
};

} // namespace Quorlan::Tapstride::Ads::Network
