/*
 * Checks which object answers for advertising: AdsManagement::Instance() returns the registered
 * network while it lives, and otherwise one null object that stays the same throughout. The null
 * object closes rewarded offers at once, and its Invoke methods raise its events. The registration
 * is shared by all tests in the process, so each fake network has to be gone when its test ends,
 * or NullSide() throws in the next test that needs it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FakeAdsNetwork.h"
#include "ads/AdsManagement.h"
#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "ads/RewardAdRequest.h"
#include "ads/network/NullAdsManagement.h"
#include "support/RecordingOffer.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Ads::AdsManagement;
using Ads::Network::NullAdsManagement;

/// A rewarded offer: remembers every outcome it heard, in order.
NullAdsManagement& NullSide() {
    // The cast yields null for any other implementation, so a leftover registration stops the test
    // here and does not distort its results.
    auto* null = dynamic_cast<NullAdsManagement*>(&AdsManagement::Instance());
    if (null == nullptr) throw std::logic_error("a network is still registered");
    return *null;
}

TEST(NullAdsManagementTest, ARewardedOfferHearsClosedBeforeShowReturns) {
    // The outcome is the same for both values of the flag, since there is no advert to force.
    for (const bool forceAd : {true, false}) {
        RecordingOffer offer;
        AdsManagement::Instance().ShowRewardAd(&offer, "Roulette spin", forceAd);
        EXPECT_EQ(offer.heard, std::vector<std::string>{"closed"}) << "force_ad " << forceAd;
    }
    // A request without a requester is accepted; there is simply nobody to tell.
    EXPECT_NO_THROW(AdsManagement::Instance().ShowRewardAd(nullptr, "Nobody waiting", true));
}

TEST(NullAdsManagementTest, InvokeRaisesItsOwnEventForItsListenersOnly) {
    NullAdsManagement& ads = NullSide();
    std::vector<std::string> raised;
    {
        // The subscriptions live only inside this block, and leaving it ends all three.
        Engine::Subscription reward = ads.OnRewardAdAvailable().Subscribe([&raised] { raised.emplace_back("reward"); });
        Engine::Subscription banner = ads.OnBannerAdShowed().Subscribe([&raised] { raised.emplace_back("banner"); });
        Engine::Subscription before = ads.BeforeAdShow().Subscribe([&raised] { raised.emplace_back("before"); });
        ads.InvokeReward();
        ads.InvokeBanner();
        // The interstitial call raises BeforeAdShow, hence "before" as the third entry.
        ads.InvokeInterstitial();
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"reward", "banner", "before"}));

    ads.InvokeReward(); // unsubscribed: heard by nobody, and no failure for an empty list
    ads.InvokeBanner();
    ads.InvokeInterstitial();
    EXPECT_EQ(raised.size(), 3u);
}

TEST(NullAdsManagementTest, AListenersFailureReachesWhoeverRaisedTheEvent) {
    NullAdsManagement& ads = NullSide();
    Engine::Subscription failing = ads.OnRewardAdAvailable().Subscribe([] { throw std::runtime_error("offer broke"); });
    // The null side does not catch what a listener throws, so a caller of the Invoke methods has
    // to be ready for it.
    EXPECT_THROW(ads.InvokeReward(), std::runtime_error);
}

TEST(AdsManagementTest, ARegisteredNetworkAnswersWhileItLivesThenTheSameNullSideAgain) {
    Ads::IAdsManagement* nullBefore = &AdsManagement::Instance();
    ASSERT_NE(dynamic_cast<NullAdsManagement*>(nullBefore), nullptr);
    EXPECT_EQ(AdsManagement::ExistingNullInstance(), nullBefore);
    int available = 0;
    // The subscription is made on the null object before any network exists and has to keep
    // working while one is registered.
    Engine::Subscription listening = nullBefore->OnRewardAdAvailable().Subscribe([&available] { ++available; });

    {
        FakeAdsNetwork network;
        ASSERT_TRUE(network.registered);
        EXPECT_TRUE(AdsManagement::IsRegistered());
        EXPECT_EQ(&AdsManagement::Instance(), &network);

        // The later object is destroyed first, so a refused network also unregisters while the
        // accepted one is still alive.
        FakeAdsNetwork second;
        EXPECT_FALSE(second.registered);
        EXPECT_EQ(&AdsManagement::Instance(), &network) << "the first registration stays";

        // What the network does when its rewarded unit loads: the null side's listeners hear it too.
        AdsManagement::ExistingNullInstance()->InvokeReward();
        EXPECT_EQ(available, 1);
    }
    // Getting the same address back matters to whoever subscribed to the null object earlier:
    // their subscriptions still count.
    EXPECT_EQ(&AdsManagement::Instance(), nullBefore);
    EXPECT_FALSE(AdsManagement::IsRegistered());
}

TEST(AdsManagementTest, ADestroyedNetworkNoLongerAnswersAndMakesRoomForAnother) {
    Ads::IAdsManagement* nullBefore = &AdsManagement::Instance();
    FakeAdsNetwork gone;
    // Only the lifetime token goes away and Unregister() is not called. The facade has to notice
    // that by itself and stop handing out the object.
    gone.Expire();
    EXPECT_EQ(&AdsManagement::Instance(), nullBefore);
    EXPECT_FALSE(AdsManagement::IsRegistered());

    FakeAdsNetwork next;
    EXPECT_TRUE(next.registered);
    EXPECT_EQ(&AdsManagement::Instance(), &next);
    // Unregistering takes effect only for the network that is currently registered. The destructor
    // of "gone" makes the same call again when the test ends.
    AdsManagement::Unregister(gone); // the stale one leaving does not take the live one with it
    EXPECT_EQ(&AdsManagement::Instance(), &next);
}

TEST(NotAdCachedExceptionTest, CarriesTheFacadesMessageAndTheErrorBehindIt) {
    EXPECT_STREQ(Ads::NotAdCachedException().what(), "Reward Ad is not cached!");
    EXPECT_STREQ(Ads::NotAdCachedException("lost in between").what(), "lost in between");
    EXPECT_EQ(Ads::NotAdCachedException("plain").InnerException(), nullptr);

    const Ads::NotAdCachedException wrapped("Reward Ad is not cached!",
                                            std::make_exception_ptr(std::runtime_error("unit gone")));
    // Rethrowing a null exception pointer is undefined, so the test must stop here if the inner
    // error was lost.
    ASSERT_NE(wrapped.InnerException(), nullptr);
    try {
        std::rethrow_exception(wrapped.InnerException());
    } catch (const std::runtime_error& inner) {
        EXPECT_STREQ(inner.what(), "unit gone");
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
