/*
 * Checks when UIManager shows interstitials by stepping simulated time and counting them on a fake
 * network. The first comes after a fixed delay and needs no window; a later one becomes due after
 * a period and is shown by the next window opening. The network is a fixture member, so it exists
 * before a test calls MakeManager. Time that passes while the manager is inactive brings no
 * advert.
 */
#include <gtest/gtest.h>

#include "../ads/FakeAdsNetwork.h"
#include "NavigationFixture.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Helpers::UI::UIManager;

class InterstitialPacingTest : public NavigationFixture {
protected:
    /// Opens a window and closes it again, as a player browsing the screens.
    void Browse(UIManager& windows) {
        windows.GoToScreen(shop);
        windows.GoBack();
    }

    FakeAdsNetwork network;
    Engine::GameObject& shop = Window("Shop");
};

TEST_F(InterstitialPacingTest, TheFirstComesAMinuteAfterCreationWithoutAnyWindow) {
    ASSERT_TRUE(network.registered);
    MakeManager();
    Wait(UIManager::FirstInterstitialDelay - 0.5);
    EXPECT_EQ(network.interstitials, 0);
    Wait(1);
    EXPECT_EQ(network.interstitials, 1);
    Wait(UIManager::InterstitialPeriod + 60);
    EXPECT_EQ(network.interstitials, 1) << "later turns wait for a window to open";
}

TEST_F(InterstitialPacingTest, EachLaterTurnIsTakenByOneWindowOpeningAndTheNextCountsFromThere) {
    UIManager& windows = MakeManager();
    Wait(UIManager::FirstInterstitialDelay + 0.5);
    ASSERT_EQ(network.interstitials, 1);

    Wait(UIManager::InterstitialPeriod - 1);
    Browse(windows);
    EXPECT_EQ(network.interstitials, 1) << "not yet due";

    // Together with the wait above, this reaches 100 seconds past the due time. The next period
    // must run from the opening below: counted from the missed due time, it would already be over
    // at the "period counts" check.
    Wait(1 + 100);
    Browse(windows);
    Browse(windows);
    windows.GoToScreen(shop);
    EXPECT_EQ(network.interstitials, 2) << "several openings while due show one";
    windows.GoBack();

    Wait(UIManager::InterstitialPeriod - 1);
    Browse(windows);
    EXPECT_EQ(network.interstitials, 2) << "the period counts from the opening that took the turn";
    Wait(1.5);
    Browse(windows);
    EXPECT_EQ(network.interstitials, 3);
}

TEST_F(InterstitialPacingTest, NoAdvertIsPacedWhileTheManagerIsInactive) {
    UIManager& windows = MakeManager();
    windows.gameObject().SetActive(false);
    Wait(UIManager::FirstInterstitialDelay + UIManager::InterstitialPeriod + 1);
    windows.gameObject().SetActive(true);
    Browse(windows);
    EXPECT_EQ(network.interstitials, 0);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
