#pragma once

namespace Quorlan::Tapstride::Ads {

/// What a feature that pays a bonus for watching an advert implements to hear how it ended. Exactly one
/// of the two is called for each advert actually shown, on the main thread.
class RewardAdRequest {
public:
    virtual ~RewardAdRequest() = default;

    /// The player watched to the end and earned the reward.
    virtual void OnAdWatched() = 0;
    /// The advert was closed without the reward, or none could be shown.
    virtual void OnAdClosed() = 0;

protected:
    RewardAdRequest() = default;
    RewardAdRequest(const RewardAdRequest&) = default;
    RewardAdRequest& operator=(const RewardAdRequest&) = default;
};

} // namespace Quorlan::Tapstride::Ads
