#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "ads/NotAdCachedException.h"
#include "support/GameAdsFixture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Testing {
namespace {

/// An offer that notes whether it was ever called off the main thread.
struct CheckedOffer final : RecordingOffer {
    std::thread::id main = std::this_thread::get_id();
    std::atomic<bool> offMain{false};
    bool rewardBeforeClose = false;
    void OnAdWatched() override {
        offMain = offMain || std::this_thread::get_id() != main;
        RecordingOffer::OnAdWatched();
    }
    void OnAdClosed() override {
        offMain = offMain || std::this_thread::get_id() != main;
        RecordingOffer::OnAdClosed();
    }
};

class NotificationStorm : public GameAdsFixture {};

TEST_F(NotificationStorm, ManyThreadsNeverReachAFeatureOffTheMainThreadNorPayTwiceNorLoseAReward) {
    StartUnits();
    QuietLog quiet; // every failed load is logged
    Platform::FakeAdNetwork& sdk = Network();
    std::atomic<bool> stop{false};

    // Loads, failures, interstitial news and stray rewards from three threads, in any order.
    std::vector<std::thread> noise;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        noise.emplace_back([&sdk, &stop, seed] {
            std::mt19937 random(seed);
            while (!stop) {
                switch (random() % 6) {
                case 0:
                case 1: sdk.DeliverRewardedLoaded(); break;
                case 2: sdk.DeliverRewardedFailed(); break;
                case 3: sdk.DeliverInterstitialLoaded(); break;
                case 4: sdk.DeliverInterstitialClosed(); break;
                case 5: sdk.DeliverRewarded(); break;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        });
    }

    // The player: for each advert shown, either watches it to the end (reward, then close) or closes it.
    std::atomic<int> requested{0};
    std::atomic<int> handled{0};
    std::atomic<bool> watchNext{false};
    std::thread player([&] {
        while (!stop) {
            if (handled.load() == requested.load()) {
                std::this_thread::yield();
                continue;
            }
            if (watchNext) sdk.DeliverRewarded();
            sdk.DeliverRewardedClosed();
            ++handled;
        }
    });

    std::vector<std::unique_ptr<CheckedOffer>> offers;
    int shown = 0;
    // Hundreds of notifications of every kind go by for each advert shown.
    // Bounded by the clock rather than by frames, as the threads' pace depends on the machine's load: on a
    // loaded machine under the sanitizers a show can take a second, so the bound is generous and the count
    // asked for below is what still makes the storm mean something.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (shown < 60 && std::chrono::steady_clock::now() < giveUp) {
        // Read before the frame: what the player posted by then is run by it, so the next advert is shown
        // only once the last one's news is all in.
        const bool playerDone = handled == requested;
        Frame();
        const bool settled = offers.empty() || (playerDone && !offers.back()->heard.empty());
        if (!settled || !ads->IsAvailableRewardAd(false)) continue;
        auto offer = std::make_unique<CheckedOffer>();
        offer->rewardBeforeClose = (shown % 2) == 0;
        const int showsBefore = sdk.RewardedShows();
        try {
            ads->ShowRewardAd(offer.get(), "Storm", false);
        } catch (const Ads::NotAdCachedException&) {
            continue; // the advert was lost in between: the offer stays unpaid
        }
        if (sdk.RewardedShows() == showsBefore) continue; // lost between the check and the show
        ++shown;
        watchNext = offer->rewardBeforeClose;
        offers.push_back(std::move(offer));
        ++requested;
    }
    stop = true;
    for (std::thread& thread : noise)
        thread.join();
    player.join();
    Frames(2);

    EXPECT_GE(shown, 10) << "the storm let enough adverts through to mean something";
    for (const auto& offer : offers) {
        EXPECT_FALSE(offer->offMain);
        EXPECT_LE(offer->heard.size(), 1u) << "one outcome at most for one advert";
        if (offer->rewardBeforeClose && handled == requested) {
            EXPECT_EQ(offer->heard, std::vector<std::string>{"watched"}) << "a reward before the close is never lost";
        }
    }
}

TEST_F(NotificationStorm, ANetworkThatNeverAnswersLeavesOffersDisabledAndFramesRunOn) {
    StartUnits();
    Seconds(30);
    EXPECT_FALSE(ads->IsAvailableRewardAd(true));
    EXPECT_FALSE(ads->IsAvailableRewardAd(false));
    ads->ShowInterstitial();
    EXPECT_EQ(Network().InterstitialShows(), 0);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
