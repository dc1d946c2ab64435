/*
 * Answers a rewarded request by closing it on the spot, and raises each of its three events only
 * when someone listens, so an event without listeners is skipped quietly.
 */
#include "ads/network/NullAdsManagement.h"

#include "ads/RewardAdRequest.h"

namespace Quorlan::Tapstride::Ads::Network {

void NullAdsManagement::ShowRewardAd(RewardAdRequest* requester, std::string_view, bool) {
    if (requester != nullptr) requester->OnAdClosed();
}

void NullAdsManagement::InvokeBanner() {
    if (bannerAdShowed.HasListeners()) bannerAdShowed.Invoke();
}

void NullAdsManagement::InvokeReward() {
    if (rewardAdAvailable.HasListeners()) rewardAdAvailable.Invoke();
}

void NullAdsManagement::InvokeInterstitial() {
    if (beforeAdShow.HasListeners()) beforeAdShow.Invoke();
}

} // namespace Quorlan::Tapstride::Ads::Network
