/*
 * Tests the network side of advertising against a fake network whose news is delivered by hand.
 * Delivered news waits until the next Frame(), which passes it to offers and listeners, so a test
 * shows an advert, delivers news, steps a frame and then checks. One requester is remembered at a
 * time, and the reward and close news decide whether it hears "watched" or "closed". Facade is the
 * class that talks to the network, while Ads::AdsManagement is the accessor it registers with.
 * Failed loads and closed interstitials are followed up after five seconds, a closed rewarded
 * advert without that delay.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "ads/network/AdsManagement.h"
#include "ads/network/NullAdsManagement.h"
#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/FakeAppEvents.h"
#include "support/GameAdsFixture.h"
#include "support/LogCapture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Lines = std::vector<std::string>;
using Facade = Ads::Network::AdsManagement;

class NetworkAds : public GameAdsFixture {};

TEST_F(NetworkAds, RegistersAtOnceAndHandsTheAccessorBackToTheSameNullObjectWhenDestroyed) {
    // The null object has to be fetched before StartUnits(), because from then on the accessor
    // returns the network.
    Ads::IAdsManagement& before = Ads::AdsManagement::Instance();
    RecordingOffer early;
    before.ShowRewardAd(&early, "Before registration", true);
    EXPECT_EQ(early.heard, Lines{"closed"}) << "the null answer, at once";
    int heardAvailable = 0;
    Engine::Subscription onNull = before.OnRewardAdAvailable().Subscribe([&] { ++heardAvailable; });

    Facade& network = StartUnits();
    EXPECT_EQ(&Ads::AdsManagement::Instance(), &network);
    EXPECT_TRUE(network.IsActive());
    EXPECT_EQ(network.gameObject().scene(), Engine::SceneManager::PersistentScene()) << "kept across scene loads";
    EXPECT_FALSE(network.IsAvailableRewardAd(true)) << "nothing loaded yet";
    LoadRewarded();
    EXPECT_EQ(heardAvailable, 1) << "a listener of the null side hears the network's news";
    EXPECT_TRUE(network.IsAvailableRewardAd(false));

    Facade& second = Create("More ads").AddComponent<Facade>();
    EXPECT_FALSE(second.IsActive()) << "a second one stays inert";
    Engine::Destroy(second.gameObject());
    // The destruction is complete only after a frame step, so the accessor is checked after it.
    Frame();
    EXPECT_EQ(&Ads::AdsManagement::Instance(), &network) << "and leaves the registration alone when it goes";

    Engine::Destroy(network.gameObject());
    Frame();
    EXPECT_EQ(&Ads::AdsManagement::Instance(), &before);
}

TEST_F(NetworkAds, AnAdFreePlayerIsPaidWithoutAnAdvertOnlyWhereTheOfferAllowsIt) {
    // The setting has to be in place before StartUnits(), which decides there whether any units
    // are created.
    Config::Settings::Instance().setValue("ads_free", true);
    Facade& network = StartUnits();
    EXPECT_EQ(network.RewardUnit(), nullptr) << "no unit is created for an ad-free player";
    EXPECT_EQ(network.InterstitialUnit(), nullptr);

    // With true the offer accepts a reward without an advert, so an ad-free player can be paid at
    // once. With false it insists on a real advert, and an ad-free player has none to show.
    EXPECT_TRUE(network.IsAvailableRewardAd(true));
    RecordingOffer offer;
    network.ShowRewardAd(&offer, "Roulette spin", true);
    EXPECT_EQ(offer.heard, Lines{"watched"}) << "before ShowRewardAd returns";
    // No advert was shown, so none is reported to analytics.
    EXPECT_TRUE(DesignEvents().empty());

    EXPECT_FALSE(network.IsAvailableRewardAd(false));
    try {
        network.ShowRewardAd(&offer, "Double reward", false);
        FAIL() << "an offer that needs a real advert cannot be paid";
    } catch (const Ads::NotAdCachedException& error) {
        EXPECT_STREQ(error.what(), "Reward Ad is not cached!");
    }
    // The refused request threw without calling the offer, so "watched" is still the only entry.
    EXPECT_EQ(offer.heard.size(), 1u);
    EXPECT_FALSE(network.BannerIsShowed());
}

TEST_F(NetworkAds, WithoutALoadedAdvertTheOfferIsRefusedAndNothingIsStored) {
    Facade& network = StartUnits();
    RecordingOffer offer;
    // The refusal comes before the requester is remembered. Otherwise the close delivered next
    // would reach an offer that was already turned down.
    EXPECT_THROW(network.ShowRewardAd(&offer, "Roulette spin", true), Ads::NotAdCachedException);
    Network().DeliverRewardedClosed(); // a stray close finds nobody waiting
    Frame();
    EXPECT_TRUE(offer.heard.empty());
    EXPECT_EQ(Network().RewardedShows(), 0);
}

TEST_F(NetworkAds, ARewardedAdvertWatchedToTheEndPaysOnceAndTheNextLoadStarts) {
    Facade& network = StartUnits();
    LoadRewarded();
    RecordingOffer offer;
    network.ShowRewardAd(&offer, "Roulette spin", true);
    EXPECT_TRUE(offer.heard.empty()) << "never inside ShowRewardAd";
    EXPECT_EQ(Network().RewardedShows(), 1);
    // Showing uses up the loaded advert, so nothing is available until the next load finishes.
    EXPECT_FALSE(network.IsAvailableRewardAd(true));

    Network().DeliverRewarded();
    Network().DeliverRewardedClosed();
    EXPECT_TRUE(offer.heard.empty()) << "only the frame step calls features";
    Frame();
    EXPECT_EQ(offer.heard, Lines{"watched"});
    // The first event belongs to the show and the second to the reward; the last one carries the
    // request text, which tells the offers apart.
    EXPECT_EQ(DesignEvents(), (Lines{"RewardAD Showed", "RewardAD Completed", "Reward AD Roulette spin"}));
    EXPECT_EQ(AppEventNames(), Lines{"rewarded_shown"});
    const auto& shown = Fakes().AppEvents->Events().back();
    EXPECT_EQ(shown["parameters"]["Description"], "Roulette spin");
    EXPECT_EQ(shown["value_to_sum"], 1);
    // The first load was started by StartUnits(), the second by the close.
    EXPECT_EQ(Network().RewardedLoads(), 2) << "the close starts the next load at once";

    int available = 0;
    Engine::Subscription listening = network.OnRewardAdAvailable().Subscribe([&] { ++available; });
    LoadRewarded();
    EXPECT_EQ(available, 1);
}

TEST_F(NetworkAds, TheOrderOfRewardAndCloseDecidesTheOneOutcome) {
    struct Case {
        const char* name;
        std::vector<std::string> news; // "|" is a frame step between
        Lines heard;
        // This follows from the close arriving before any reward, and not from the final outcome,
        // so a case can expect "watched" and a cancellation together.
        bool canceled;
    };
    // The frame step is where an outcome becomes final. A reward that follows the close within the
    // same frame still turns the outcome into "watched", though the cancellation is already
    // reported. Once a frame has passed, the offer has heard "closed" and a late reward finds
    // nobody waiting.
    const Case cases[] = {
        {"closed early", {"close"}, {"closed"}, true},
        {"reward, then close", {"reward", "close"}, {"watched"}, false},
        {"reward, close in a later frame", {"reward", "|", "close"}, {"watched"}, false},
        {"close, reward in a later frame", {"close", "|", "reward"}, {"closed"}, true},
        {"close, then a late reward before the frame", {"close", "reward"}, {"watched"}, true},
    };
    for (const Case& c : cases) {
        // Events of the previous case are dropped, so the cancellation count below belongs to this
        // case alone.
        Fakes().Analytics->Clear();
        // The units are started by the first case and reused by the others; each case then loads
        // its own advert.
        Facade& network = ads ? *ads : StartUnits();
        LoadRewarded();
        RecordingOffer offer;
        network.ShowRewardAd(&offer, "Halve the wait", true);
        for (const std::string& news : c.news) {
            if (news == "reward") Network().DeliverRewarded();
            if (news == "close") Network().DeliverRewardedClosed();
            if (news == "|") Frame();
        }
        Frame();
        // The second step would bring out a further outcome if the first had not cleared the
        // request.
        Frame();
        EXPECT_EQ(offer.heard, c.heard) << c.name;
        const Lines events = DesignEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "RewardAD Canceled"), c.canceled ? 1 : 0) << c.name;
    }
}

TEST_F(NetworkAds, AFailedLoadIsLoggedAndRetriedFiveSecondsLater) {
    StartUnits();
    QuietLog quiet;
    LogCapture log;
    Network().DeliverRewardedFailed("Network error");
    Frame();
    EXPECT_TRUE(log.Contains("Lost reward by : Network error"));
    EXPECT_EQ(Network().RewardedLoads(), 1);
    // The waits of 4.9 and then 0.2 seconds enclose the five-second mark: no retry before it,
    // exactly one after it.
    Seconds(4.9);
    EXPECT_EQ(Network().RewardedLoads(), 1);
    Seconds(0.2);
    EXPECT_EQ(Network().RewardedLoads(), 2);
}

TEST_F(NetworkAds, ADestroyedRequesterIsDroppedNeverCalled) {
    Facade& network = StartUnits();
    LoadRewarded();
    auto offer = std::make_unique<RecordingOffer>();
    network.ShowRewardAd(offer.get(), "Window closed meanwhile", true);
    // The offer dies while its advert is showing, although the facade was given only a plain
    // pointer. The facade has to learn of that and drop both the requester and the pending reward.
    offer.reset();
    Network().DeliverRewarded();
    Network().DeliverRewardedClosed();
    Frame(); // under the sanitizers, a call to the destroyed offer would be caught here
    EXPECT_EQ(network.Requester(), nullptr);
    EXPECT_EQ(network.Action(), Facade::RewardAction::NONE);
}

TEST_F(NetworkAds, ASecondShowWhileOneIsShowingLeavesTheFirstRequesterWithoutAnswer) {
    Facade& network = StartUnits();
    LoadRewarded();
    RecordingOffer first;
    RecordingOffer second;
    network.ShowRewardAd(&first, "First", true);
    // Marking the unit as loaded again lets the second show pass the check that would otherwise
    // refuse it.
    Network().RewardedLoaded(true); // a network that already has the next one
    network.ShowRewardAd(&second, "Second", true);
    Network().DeliverRewarded();
    Network().DeliverRewardedClosed();
    // There is one close for each advert. The first ends the second offer's request, and the other
    // finds no requester.
    Network().DeliverRewardedClosed();
    Frames(3);
    EXPECT_TRUE(first.heard.empty());
    EXPECT_EQ(second.heard, Lines{"watched"});
}

/// Asks for another advert as soon as it hears of one.
struct AgainOffer final : RecordingOffer {
    Ads::IAdsManagement* ads = nullptr;
    void OnAdClosed() override {
        RecordingOffer::OnAdClosed();
        // The base call above has already recorded this outcome, so the size is 1 only after the
        // first advert. A second close would make it 2 and end the chain.
        if (heard.size() == 1) ads->ShowRewardAd(this, "Again", true);
    }
};

TEST_F(NetworkAds, ARequesterThatShowsAgainFromItsCallbackHearsTheSecondAdvertToo) {
    Facade& network = StartUnits();
    LoadRewarded();
    AgainOffer offer;
    offer.ads = &network;
    network.ShowRewardAd(&offer, "First", true);
    // The next advert has to be loaded before the frame step, because the offer asks for it from
    // inside that step.
    Network().RewardedLoaded(true);
    Network().DeliverRewardedClosed();
    Frame();
    ASSERT_EQ(Network().RewardedShows(), 2);
    Network().DeliverRewarded();
    Frame();
    // The facade must let go of the first request before it calls the offer. Clearing it
    // afterwards would wipe out the request made in the callback, and "watched" would never
    // arrive.
    EXPECT_EQ(offer.heard, (Lines{"closed", "watched"}));
}

TEST_F(NetworkAds, AFailingListenerIsLoggedAndTheFrameStepGoesOn) {
    Facade& network = StartUnits();
    Engine::Subscription failing =
        network.OnRewardAdAvailable().Subscribe([] { throw std::runtime_error("offer broke"); });
    QuietLog quiet;
    LogCapture log;
    Network().DeliverRewardedLoaded();
    // Unlike the null side, the frame step catches what a listener throws and logs it, so one
    // broken listener cannot stop the advert that was just loaded from being shown.
    Frame();
    EXPECT_TRUE(log.Contains("offer broke"));
    RecordingOffer offer;
    network.ShowRewardAd(&offer, "Still works", true);
    Network().DeliverRewardedClosed();
    Frame();
    EXPECT_EQ(offer.heard, Lines{"closed"});
}

TEST_F(NetworkAds, AnInterstitialShowsOnlyWhenLoadedAndIsReplacedFiveSecondsAfterItsClose) {
    Lines before;
    // No network is registered yet, so this subscribes to the null object. The second subscription
    // goes to the network, and both have to hear the event.
    Engine::Subscription onNull =
        Ads::AdsManagement::Instance().BeforeAdShow().Subscribe([&] { before.emplace_back("null"); });
    Facade& network = StartUnits();
    Engine::Subscription own = network.BeforeAdShow().Subscribe([&] { before.emplace_back("network"); });

    // Without a loaded interstitial the call does nothing, and BeforeAdShow is not raised either,
    // so listeners do not prepare for an advert that never comes.
    network.ShowInterstitial();
    EXPECT_EQ(Network().InterstitialShows(), 0);
    EXPECT_TRUE(before.empty());

    LoadInterstitial();
    network.ShowInterstitial();
    EXPECT_EQ(Network().InterstitialShows(), 1);
    // The network's own listeners hear the event before those of the null object.
    EXPECT_EQ(before, (Lines{"network", "null"}));

    Network().DeliverInterstitialClosed();
    Seconds(4.9);
    EXPECT_EQ(Network().InterstitialsCreated(), 1u);
    Seconds(0.2);
    EXPECT_EQ(Network().InterstitialsCreated(), 2u);
    EXPECT_EQ(Network().InterstitialsAlive(), 1u) << "the used one is destroyed";
    EXPECT_EQ(Network().InterstitialLoads(), 1);

    // Number 0 is the interstitial that was replaced. Six seconds exceed the five-second delay, so
    // a third one would exist by then if its failure had still been acted upon.
    Network().DeliverInterstitialFailed(0); // news of the replaced one changes nothing
    Seconds(6);
    EXPECT_EQ(Network().InterstitialsCreated(), 2u);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
