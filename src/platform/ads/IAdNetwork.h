#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/ads/AdListeners.h"

namespace Quorlan::Tapstride::Platform {

/// The network's one rewarded-video object for the whole process.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    /// Replaces the listener (an empty one stops the news). When it returns, no call to the old one is
    /// still running and none will come.
    virtual void Listen(RewardedVideoListener listener) = 0;
    /// Asks for an advert of this ad unit; Loaded or FailedToLoad follows. Ignored while one is loading
    /// or loaded.
    virtual void Load(std::string_view adUnitId) = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    /// Puts the loaded advert on screen; without one, nothing happens.
    virtual void Show() = 0;
};

/// One interstitial advert of one ad unit. Destroying it ends its news: none arrives after the destructor.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual void Load() = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// A banner view across the bottom of the screen, as wide as the screen. Destroying it takes it off.
class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void Load() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

enum class AdFormat { Rewarded, Interstitial };

/// The full-screen advert in front of the game.
struct ShowingAd {
    AdFormat format = AdFormat::Rewarded;
    /// Until the advert has played to its end (0 once it has).
    double secondsLeft = 0;
    /// Whether the close button ends it now: a rewarded advert any time (early, without the reward), an
    /// interstitial only after its countdown.
    bool canClose = false;
};

/// An advertising network: the adverts the game asks for, and the player's side of the ones it shows
/// (the game draws them, and passes the player's buttons back).
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    [[nodiscard]] virtual IRewardedVideo& RewardedVideo() = 0;
    [[nodiscard]] virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(std::string_view adUnitId,
                                                                              InterstitialListener listener) = 0;
    [[nodiscard]] virtual std::unique_ptr<IBannerView> CreateBanner(std::string_view adUnitId,
                                                                    BannerListener listener) = 0;

    /// The full-screen advert on show, if any.
    [[nodiscard]] virtual std::optional<ShowingAd> Showing() const = 0;
    /// Whether a loaded banner is on screen.
    [[nodiscard]] virtual bool BannerShown() const = 0;
    /// The close button of the advert on show. False (and nothing changes) when nothing is shown or it
    /// cannot be closed yet.
    virtual bool Close() = 0;
    /// The advert on show plays to its end at once (a rewarded one pays) and the player closes it. False
    /// when nothing is shown.
    virtual bool Finish() = 0;
};

} // namespace Quorlan::Tapstride::Platform
