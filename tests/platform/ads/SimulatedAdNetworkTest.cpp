/*
 * Drives the simulated ad network through loading, showing and closing adverts, and checks how its
 * settings file is read. Most tests use the stepped pace, where time moves by `Advance`, so
 * countdowns can be checked to the second without waiting. Notifications arrive on another thread
 * and are gathered in `Heard`; stepped tests read its list without the mutex once `Advance`
 * returns, which relies on delivery being finished by then. The real-time test has no such point
 * and takes the lock.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/PlatformFolder.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Platform::AdFormat;
using Platform::AdNetworkSettings;
using Platform::SimulatedAdNetwork;

/// Notifications as they came, with whether each came off the test's own thread.
struct Heard {
    // Guards `news` and `allOffThread`, which `Add` changes from the network's thread.
    std::mutex mutex;
    std::vector<std::string> news;
    // Stays true when nothing was heard, so it proves something only beside a check that `news`
    // has entries. One notification on the test's thread turns it false for good.
    bool allOffThread = true;
    // Taken when the object is built, so a `Heard` has to be created on the test's own thread.
    const std::thread::id main = std::this_thread::get_id();

    void Add(const std::string& item) {
        std::lock_guard lock(mutex);
        news.push_back(item);
        allOffThread = allOffThread && std::this_thread::get_id() != main;
    }
    // The callbacks keep a pointer to this object, so it must outlive the network. The tests
    // declare it before the network, which makes it the later of the two to be destroyed. The
    // reward's amount is dropped.
    Platform::RewardedVideoListener Rewarded() {
        return {[this] { Add("loaded"); }, [this](const std::string& why) { Add("failed " + why); },
                [this] { Add("closed"); }, [this](double) { Add("rewarded"); }};
    }
};

// A fill rate of 1 makes loads succeed and 0 makes them fail, so no test hangs on chance. The
// round durations keep the sums in the tests easy to follow.
AdNetworkSettings Quick(double fill = 1) {
    AdNetworkSettings settings;
    settings.fillRate = fill;
    settings.latencySeconds = 1;
    settings.rewardedSeconds = 10;
    settings.interstitialSeconds = 5;
    return settings;
}

TEST(SimulatedAdNetworkTest, ALoadIsAnsweredAfterItsLatencyFromAnotherThread) {
    Heard heard;
    SimulatedAdNetwork network(Quick(), SimulatedAdNetwork::Pace::Stepped);
    network.RewardedVideo().Listen(heard.Rewarded());
    network.RewardedVideo().Load("unit");
    // After 0.9 of the 1 second latency the load is still pending; the next 0.1 completes it.
    network.Advance(0.9);
    EXPECT_TRUE(heard.news.empty());
    EXPECT_FALSE(network.RewardedVideo().IsLoaded());
    network.Advance(0.1);
    EXPECT_EQ(heard.news, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(network.RewardedVideo().IsLoaded());
    EXPECT_TRUE(heard.allOffThread);
}

TEST(SimulatedAdNetworkTest, WithoutFillEveryLoadFails) {
    Heard heard;
    SimulatedAdNetwork network(Quick(0), SimulatedAdNetwork::Pace::Stepped);
    network.RewardedVideo().Listen(heard.Rewarded());
    network.RewardedVideo().Load("unit");
    network.Advance(1);
    EXPECT_EQ(heard.news, std::vector<std::string>{"failed No fill"});
    EXPECT_FALSE(network.RewardedVideo().IsLoaded());
}

TEST(SimulatedAdNetworkTest, ARewardedAdvertPaysOnlyWhenPlayedToItsEnd) {
    struct Case {
        const char* name;
        double watched;
        bool finish;
        std::vector<std::string> after;
    };
    // The advert lasts 10 seconds. Closing after 3 pays nothing, closing after 10 pays, and
    // `Finish` pays with no time watched. Where there is a reward, it is reported before the
    // closing.
    const Case cases[] = {
        {"closed early", 3, false, {"loaded", "closed"}},
        {"watched, then closed", 10, false, {"loaded", "rewarded", "closed"}},
        {"finished at once", 0, true, {"loaded", "rewarded", "closed"}},
    };
    for (const Case& c : cases) {
        // A new listener and network per case keep one case's notifications out of the next
        // comparison.
        Heard heard;
        SimulatedAdNetwork network(Quick(), SimulatedAdNetwork::Pace::Stepped);
        network.RewardedVideo().Listen(heard.Rewarded());
        network.RewardedVideo().Load("unit");
        network.Advance(1);
        network.RewardedVideo().Show();
        // Stops the test here if nothing is showing, since the next line dereferences the result.
        ASSERT_TRUE(network.Showing()) << c.name;
        EXPECT_EQ(network.Showing()->format, AdFormat::Rewarded);
        EXPECT_FALSE(network.RewardedVideo().IsLoaded()) << "a shown advert is used up";
        network.Advance(c.watched);
        EXPECT_TRUE(c.finish ? network.Finish() : network.Close()) << c.name;
        // Moves no time; it gives the notifications from closing their chance to arrive before the
        // list is compared.
        network.Advance(0);
        EXPECT_EQ(heard.news, c.after) << c.name;
        EXPECT_FALSE(network.Showing());
    }
}

TEST(SimulatedAdNetworkTest, AnInterstitialClosesOnlyAfterItsCountdownAndADestroyedOneSaysNothing) {
    Heard heard;
    SimulatedAdNetwork network(Quick(), SimulatedAdNetwork::Pace::Stepped);
    auto ad = network.CreateInterstitial("unit", {[&] { heard.Add("loaded"); }, {}, [&] { heard.Add("closed"); }});
    ad->Load();
    network.Advance(1);
    ad->Show();
    // Four of the 5 seconds leave 1, and `Close` is refused. One more second brings the countdown
    // to its end and the same call succeeds.
    network.Advance(4);
    EXPECT_EQ(network.Showing()->secondsLeft, 1);
    EXPECT_FALSE(network.Showing()->canClose);
    EXPECT_FALSE(network.Close());
    network.Advance(1);
    EXPECT_TRUE(network.Showing()->canClose);
    EXPECT_TRUE(network.Close());
    network.Advance(0);
    EXPECT_EQ(heard.news, (std::vector<std::string>{"loaded", "closed"}));

    ad->Load();
    // Destroys the advert while its second load is pending. The 5 seconds that follow are well
    // past the 1 second latency, yet the list keeps its two old entries.
    ad.reset();
    network.Advance(5);
    EXPECT_EQ(heard.news.size(), 2u);
}

TEST(SimulatedAdNetworkTest, InRealTimeAnswersComeByThemselves) {
    AdNetworkSettings settings = Quick();
    settings.latencySeconds = 0.01;
    Heard heard;
    SimulatedAdNetwork network(settings, SimulatedAdNetwork::Pace::RealTime);
    auto banner = network.CreateBanner("unit", {[&] { heard.Add("loaded"); }, {}, {}});
    banner->Load();
    // Polls for roughly a second at the least, 500 rounds of 2 ms, and leaves as soon as the
    // banner is up. The banner is shown only after its load was heard.
    for (int i = 0; i < 500 && !network.BannerShown(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::lock_guard lock(heard.mutex);
        if (!heard.news.empty()) banner->Show();
    }
    EXPECT_TRUE(network.BannerShown());
}

class AdNetworkSettingsTest : public PlatformFolder {};

TEST_F(AdNetworkSettingsTest, ReadsTheFileOrKeepsTheDefaults) {
    const AdNetworkSettings defaults;
    AdNetworkSettings missing = AdNetworkSettings::Read(folder);
    EXPECT_EQ(missing.fillRate, defaults.fillRate);

    // Keys left out of the file keep their defaults, which `rewardedSeconds` shows below.
    WriteText(folder / "ads.json", R"({"fill_rate": 0.25, "latency_seconds": 3, "seed": 9})");
    AdNetworkSettings read = AdNetworkSettings::Read(folder);
    EXPECT_EQ(read.fillRate, 0.25);
    EXPECT_EQ(read.latencySeconds, 3);
    EXPECT_EQ(read.seed, 9u);
    EXPECT_EQ(read.rewardedSeconds, defaults.rewardedSeconds);
    // Covers both reads above: neither a missing file nor a valid one is worth a log line.
    EXPECT_EQ(log.Lines().size(), 0u);

    // Broken JSON, a fill rate above 1, text in place of a number, and an array in place of an
    // object.
    for (const char* bad : {"{not json", R"({"fill_rate": 2})", R"({"latency_seconds": "soon"})", "[1, 2]"}) {
        // Without this the count of one line would include the complaints about earlier files.
        log.Clear();
        WriteText(folder / "ads.json", bad);
        AdNetworkSettings kept = AdNetworkSettings::Read(folder);
        EXPECT_EQ(kept.fillRate, defaults.fillRate) << bad;
        EXPECT_EQ(kept.latencySeconds, defaults.latencySeconds) << bad;
        ASSERT_EQ(log.Lines().size(), 1u) << bad;
        EXPECT_TRUE(log.Contains("ads.json")) << bad;
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
