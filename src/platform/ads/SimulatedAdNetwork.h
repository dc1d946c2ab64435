#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/IAdNetwork.h"

namespace Quorlan::Tapstride::Platform {

/// An advertising network without a server: every load is answered after the set latency, filled at the
/// set rate, and every notification comes from a thread of the network's own, as a phone SDK's do.
///
/// Its time runs in one of two paces. In real time (the desktop window) answers come when their seconds
/// have passed. Stepped (headless and scripted runs) its time moves only by Advance, which returns once
/// everything due by then has been delivered, so a run repeats exactly.
class SimulatedAdNetwork final : public IAdNetwork {
public:
    enum class Pace { RealTime, Stepped };

    SimulatedAdNetwork(AdNetworkSettings settings, Pace pace);
    /// Stops the delivering thread; nothing is delivered after it returns.
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    /// Stepped pace: moves time on by `seconds` and waits until what fell due has been delivered. Does
    /// nothing in real time.
    void Advance(double seconds);
    [[nodiscard]] Pace pace() const { return paceValue; }
    [[nodiscard]] const AdNetworkSettings& settings() const { return config; }

    [[nodiscard]] IRewardedVideo& RewardedVideo() override { return rewarded; }
    [[nodiscard]] std::unique_ptr<IInterstitialAd> CreateInterstitial(std::string_view adUnitId,
                                                                      InterstitialListener listener) override;
    [[nodiscard]] std::unique_ptr<IBannerView> CreateBanner(std::string_view adUnitId,
                                                            BannerListener listener) override;
    [[nodiscard]] std::optional<ShowingAd> Showing() const override;
    [[nodiscard]] bool BannerShown() const override;
    bool Close() override;
    bool Finish() override;

private:
    using AdId = std::uint64_t;
    enum class Kind { Rewarded, Interstitial, Banner };
    enum class State { Idle, Loading, Loaded, Showing };
    enum class News { Loaded, FailedToLoad, Closed, Rewarded };

    struct Ad {
        Kind kind = Kind::Rewarded;
        State state = State::Idle;
        bool visible = false;
        RewardedVideoListener rewarded;
        InterstitialListener interstitial;
        BannerListener banner;
    };
    struct Pending {
        double due = 0;
        std::uint64_t order = 0;
        AdId ad = 0;
        News news = News::Loaded;
    };
    struct OnScreen {
        AdId ad = 0;
        Kind kind = Kind::Rewarded;
        double ends = 0;
    };

    class Rewarded;
    class Interstitial;
    class Banner;

    // Everything below is guarded by `mutex`, except where said.
    [[nodiscard]] double Now() const;
    void Schedule(AdId ad, News news, double due);
    void StartLoad(AdId ad);
    void StartShow(AdId ad);
    void CancelNews(AdId ad, News news);
    [[nodiscard]] bool IsLoaded(AdId ad) const;
    void SetVisible(AdId ad, bool visible);
    /// Takes `delivery` first: when it returns, no notification of that advert is running or will run.
    void Forget(AdId ad);
    void ListenRewarded(RewardedVideoListener listener);
    AdId Add(Ad ad);
    /// The worker's loop.
    void Deliver();
    [[nodiscard]] bool SomethingDue() const;
    [[nodiscard]] std::vector<Pending>::iterator Earliest();
    /// Takes the earliest notification if it is due, applies it to its advert, and returns the listener
    /// call to make (empty when nobody listens or the advert is gone).
    [[nodiscard]] std::function<void()> TakeDue();

    AdNetworkSettings config;
    const Pace paceValue;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    double steppedNow = 0;

    mutable std::mutex mutex;
    // Held while a listener runs, so that forgetting an advert waits for its notification to end. Always
    // taken before `mutex`, never after.
    std::mutex delivery;
    std::condition_variable wake;
    std::condition_variable idle;
    std::map<AdId, Ad> ads;
    std::vector<Pending> pending;
    std::optional<OnScreen> onScreen;
    std::mt19937 random;
    AdId nextAd = 1;
    std::uint64_t nextOrder = 0;
    bool delivering = false;
    bool stopping = false;

    class Rewarded final : public IRewardedVideo {
    public:
        explicit Rewarded(SimulatedAdNetwork& owner) : network(owner) {}
        void Listen(RewardedVideoListener listener) override;
        void Load(std::string_view adUnitId) override;
        [[nodiscard]] bool IsLoaded() const override;
        void Show() override;
        AdId id = 0;

    private:
        SimulatedAdNetwork& network;
    };
    Rewarded rewarded{*this};
    // Last: it starts once everything it reads exists.
    std::thread worker;
};

} // namespace Quorlan::Tapstride::Platform
