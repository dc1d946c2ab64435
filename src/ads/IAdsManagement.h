#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Ads {

class RewardAdRequest;

/// The one way features reach adverts; obtained from AdsManagement::Instance(). Main thread only.
///
/// The three events carry no arguments. Subscribing and unsubscribing go through the event each accessor
/// returns (Add / Remove / Subscribe), on whichever implementation answered at that moment.
class IAdsManagement {
public:
    virtual ~IAdsManagement() = default;

    /// Raised when a rewarded advert has finished loading: offers that were disabled may enable again.
    [[nodiscard]] virtual Engine::Event<>& OnRewardAdAvailable() = 0;
    /// Raised when the banner has been shown.
    [[nodiscard]] virtual Engine::Event<>& OnBannerAdShowed() = 0;
    /// Raised just before an interstitial is shown.
    [[nodiscard]] virtual Engine::Event<>& BeforeAdShow() = 0;

    [[nodiscard]] virtual bool BannerIsShowed() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// Shows a rewarded advert for `requester` (may be null), described by `request` for analytics.
    /// `force_ad` true lets an ad-free player be paid without watching. Raises NotAdCachedException when
    /// an advert is needed and none is loaded.
    virtual void ShowRewardAd(RewardAdRequest* requester, std::string_view request, bool force_ad) = 0;
    [[nodiscard]] virtual bool IsAvailableRewardAd(bool force_ad) const = 0;
    /// Shows an interstitial if one is loaded; otherwise does nothing.
    virtual void ShowInterstitial() = 0;
    [[nodiscard]] virtual bool IsAdFree() const = 0;

protected:
    IAdsManagement() = default;
    IAdsManagement(const IAdsManagement&) = default;
    IAdsManagement& operator=(const IAdsManagement&) = default;
};

} // namespace Quorlan::Tapstride::Ads
