#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/IAdNetwork.h"

namespace Quorlan::Tapstride::Platform {

/// An advertising network for tests: it answers nothing by itself. The test delivers each notification by
/// hand, on whatever thread it calls from (worker threads, to play a phone SDK), and reads what the game
/// asked for. Until told otherwise nothing ever loads, as with a network that never answers.
///
/// Interstitials and banners are numbered in the order they were created, destroyed ones included; `last`
/// means the newest.
class FakeAdNetwork final : public IAdNetwork {
public:
    static constexpr std::size_t Newest = static_cast<std::size_t>(-1);

    FakeAdNetwork();
    ~FakeAdNetwork() override;
    FakeAdNetwork(const FakeAdNetwork&) = delete;
    FakeAdNetwork& operator=(const FakeAdNetwork&) = delete;

    // The rewarded video. Loaded marks it loaded before telling; a show takes the loaded advert.
    void DeliverRewardedLoaded();
    void DeliverRewardedFailed(const std::string& message = "No fill");
    void DeliverRewardedClosed();
    void DeliverRewarded(double amount = 1);
    /// Marks it loaded (or not) without a notification.
    void RewardedLoaded(bool loaded);
    [[nodiscard]] int RewardedLoads() const;
    [[nodiscard]] int RewardedShows() const;
    [[nodiscard]] bool RewardedListened() const;

    void DeliverInterstitialLoaded(std::size_t index = Newest);
    void DeliverInterstitialFailed(std::size_t index = Newest);
    void DeliverInterstitialClosed(std::size_t index = Newest);
    [[nodiscard]] std::size_t InterstitialsCreated() const;
    [[nodiscard]] std::size_t InterstitialsAlive() const;
    [[nodiscard]] int InterstitialLoads(std::size_t index = Newest) const;
    [[nodiscard]] int InterstitialShows(std::size_t index = Newest) const;

    void DeliverBannerLoaded(std::size_t index = Newest);
    void DeliverBannerFailed(std::size_t index = Newest);
    void DeliverBannerLeftApplication(std::size_t index = Newest);
    [[nodiscard]] std::size_t BannersCreated() const;
    [[nodiscard]] std::size_t BannersAlive() const;
    [[nodiscard]] int BannerLoads(std::size_t index = Newest) const;

    [[nodiscard]] IRewardedVideo& RewardedVideo() override;
    [[nodiscard]] std::unique_ptr<IInterstitialAd> CreateInterstitial(std::string_view adUnitId,
                                                                      InterstitialListener listener) override;
    [[nodiscard]] std::unique_ptr<IBannerView> CreateBanner(std::string_view adUnitId,
                                                            BannerListener listener) override;
    /// The advert last shown, until it is closed (by a delivered close, Close or Finish).
    [[nodiscard]] std::optional<ShowingAd> Showing() const override;
    [[nodiscard]] bool BannerShown() const override;
    /// Deliver the close (and, for Finish of a rewarded advert, the reward first) on the calling thread.
    bool Close() override;
    bool Finish() override;

private:
    struct Record;
    class Video;
    class Interstitial;
    class Banner;

    Record& At(const std::vector<std::shared_ptr<Record>>& list, std::size_t index) const;
    template <class Call> void Deliver(Record& record, Call call);

    mutable std::mutex mutex;
    // Held while a listener runs, so that a listener replaced or an advert destroyed is never called after.
    std::recursive_mutex delivery;
    std::shared_ptr<Record> video;
    std::vector<std::shared_ptr<Record>> interstitials;
    std::vector<std::shared_ptr<Record>> banners;
    std::optional<AdFormat> onScreen;
    std::unique_ptr<Video> videoObject;
};

} // namespace Quorlan::Tapstride::Platform
