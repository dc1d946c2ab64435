#pragma once

#include <memory>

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

    /// Expires when this object is destroyed. An advert outlives the window that asked for it often
    /// enough (the player closes the window while it plays), so the outcome is dropped then, never
    /// delivered to what is gone.
    [[nodiscard]] std::weak_ptr<const void> RequestLifetime() const { return alive; }

protected:
    RewardAdRequest() = default;
    // A copy is another requester with a life of its own.
    RewardAdRequest(const RewardAdRequest&) {}
    RewardAdRequest& operator=(const RewardAdRequest&) { return *this; }

private:
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace Quorlan::Tapstride::Ads
