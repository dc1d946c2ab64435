/*
 * Plays the whole game through text scripts and checks when adverts appear, what they pay and how
 * they change the screen. Scripts tap, run frames and move time, while the C++ between them reads
 * or sets the game's singletons directly. Each test starts from the session its fixture has
 * already run past the first windows, so the steps within a test build on each other and on that
 * head start. Offers turned down add up in the "skiped_ads" setting, which leads to an
 * interstitial.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameSession.h"
#include "SceneQueries.h"
#include "ads/AdsManagement.h"
#include "ads/network/AdsManagement.h"
#include "config/Settings.h"
#include "config/Timestamp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "minigames/flappy/FlappySneakerGameManager.h"
#include "player/PlayerAccount.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Testing {
namespace {

// StartResearch spells this name out again in its tap path, so the two must change together.
constexpr const char* Research = "lace_stand";
constexpr const char* AdSkip = "CanvasMain/Popup_Tokens/Panel/ResearchPopup/Panel/AdSkip";

/// The game a few seconds in: the facade has registered, made its units and loaded a rewarded advert.
class Adverts : public ::testing::Test {
protected:
    Adverts() { game.Run(std::string(PastTheFirstWindows) + "seconds 2"); }

    /// A research running, with its popup and the "Halve the wait" offer on screen.
    void StartResearch() {
        // Enough cash to pay for the research whatever the session has earned so far.
        Player::PlayerAccount::Instance()->Cash(1e6f);
        game.Run("tap CanvasMain/Toolbar/Research/Button\nframes 2\n"
                 "tap CanvasMain/Popup_Tokens/Panel/List/Content/lace_stand/Levels/Level1/Start\nframes 2\n"
                 "clock advance 600\nframes 2\n");
    }
    // Seconds until the research ends by the game's clock. It shrinks as time passes, so
    // comparisons have to allow for the seconds a script has played.
    static std::int32_t Left() {
        return Tokens::TokensManagement::Instance().GetTimestampForUpgrade(Research) - Config::Timestamp::time();
    }

    GameSession game;
};

TEST_F(Adverts, TheFacadeOnTheNetworkServesTheGameAndOutlivesItsScene) {
    // The pointer form of the cast gives null on another type, so the assertion can stop the test
    // before the pointer is used.
    auto* network = dynamic_cast<Ads::Network::AdsManagement*>(&Ads::AdsManagement::Instance());
    ASSERT_NE(network, nullptr);
    EXPECT_TRUE(network->IsActive());
    EXPECT_TRUE(network->IsAvailableRewardAd(true));
    game.Run("expect exists Ads/Advert true\nexpect active Ads/Advert false");
}

TEST_F(Adverts, HalvingTheWaitShowsTheRewardedAdvertAndPaysOnlyWhenWatchedToTheEnd) {
    StartResearch();
    const std::int32_t before = Left();
    // With no wait left, halving it would prove nothing.
    ASSERT_GT(before, 0);
    game.Run(std::string("expect active ") + AdSkip + " true\ntap " + AdSkip + "\nframes 2\n" +
             "expect active Ads/Advert true\n"
             "expect text Ads/Advert/Card/Heading \"Rewarded advert\"\n"
             "expect text Ads/Advert/Card/Close/Label Skip\n"
             "seconds 3\n");
    game.Screenshot("rewarded_advert");
    // The shade takes the tap meant for the window below.
    game.Run("tap CanvasMain/Popup_Tokens/Panel/Close\nframes 2\nexpect active CanvasMain/Popup_Tokens true");
    // Only the three seconds played come off the wait.
    EXPECT_EQ(Left(), before - 3) << "closing nothing, paying nothing, while it plays";

    game.Run("ad finish\nframes 2\nexpect active Ads/Advert false");
    // The tolerance covers integer halving and a second that may tick over in the frames: with
    // 1000 before, 997 / 2 is 498, and 497 to 499 pass.
    EXPECT_NEAR(Left(), (before - 3) / 2, 1) << "watched to the end: the wait is halved";

    // The next advert loads; closed early, it pays nothing.
    game.Run("seconds 2\n");
    // Read afresh, because the wait went on while the next advert loaded.
    const std::int32_t second = Left();
    game.Run(std::string("tap ") + AdSkip + "\nframes 2\nexpect active Ads/Advert true\n" +
             "tap Ads/Advert/Card/Close\nframes 2\nexpect active Ads/Advert false");
    EXPECT_NEAR(Left(), second, 1);
}

TEST_F(Adverts, TheFirstInterstitialComesAfterAMinuteAndClosesAfterItsCountdown) {
    // The fixture's own run has used up part of the minute, so 56 more seconds are enough.
    game.Run("seconds 56\nexpect active Ads/Advert true\n"
             "expect text Ads/Advert/Card/Heading Advert\n"
             "expect active Ads/Advert/Card/Close false\n");
    game.Screenshot("interstitial_advert");
    EXPECT_THROW(game.Run("ad close"), std::exception) << "not before its countdown";
    game.Run("seconds 5\nexpect active Ads/Advert/Card/Close true\nad close\nframes 2\n"
             "expect active Ads/Advert false");
}

// The counter is followed through 0, 1 and 2; the third refusal brings the advert and sets it back
// to 0.
TEST_F(Adverts, ThreeOffersTurnedDownInThreeScreensBringAnInterstitialLongBeforeItsMinute) {
    constexpr const char* CloseResearch = "tap CanvasMain/Popup_Tokens/Panel/Close\nframes 2\n";
    // Nothing offered, nothing turned down.
    game.Run(std::string("tap CanvasMain/Toolbar/Research/Button\nframes 2\n") + CloseResearch +
             "expect convar skiped_ads 0");

    StartResearch();
    // An offer that cannot be tapped could not be turned down, so each refusal first checks that
    // its button is within reach.
    ASSERT_TRUE(Clickable(AdSkip));
    game.Run(std::string(CloseResearch) + "expect convar skiped_ads 1");

    // A flight with gold to double, left without doubling it.
    game.Run("tap CanvasMain/Minigames/Flight/Button\nframes 2\ntap 320 300\n");
    // The gold is handed to the flight directly, so the test need not steer to it; without gold
    // there would be nothing to double.
    GameSession::Find("CanvasMinigames/FlappySneaker")
        ->GetComponent<Minigames::FlappySneaker::FlappySneakerGameManager>()
        ->TakeGoldBar(2);
    game.Run("seconds 4\nexpect active CanvasMinigames/FlappySneaker/Scoreboard true");
    ASSERT_TRUE(Clickable("CanvasMinigames/FlappySneaker/Scoreboard/Panel/Double"));
    // Two refusals are not enough. The 600 seconds by which StartResearch moved the clock have not
    // brought an interstitial either.
    game.Run("tap CanvasMinigames/FlappySneaker/Scoreboard/Panel/Leave\nframes 2\nexpect convar skiped_ads 2\n"
             "expect active Ads/Advert false");

    // Redeeming a code without the advert that doubles it; with nothing typed there was nothing to turn down.
    constexpr const char* Redeem = "tap CanvasMain/PromoCodes/Panel/NormalReward\nframes 2\n";
    game.Run(std::string("tap CanvasMain/Toolbar/Settings/Button\nseconds 0.5\n"
                         "tap CanvasMain/Settings/Panel/PromoCodes\nseconds 0.5\n") +
             Redeem + "tap ErrorCanvas/MessageBox\nframes 2\nexpect convar skiped_ads 2\n");
    ASSERT_TRUE(Clickable("CanvasMain/PromoCodes/Panel/ShowAD"));
    // The heading tells the adverts apart: "Advert" is the interstitial, "Rewarded advert" the one
    // a player chooses.
    game.Run(std::string("tap CanvasMain/PromoCodes/Panel/Input\ntype GOLD50\n") + Redeem +
             "expect active Ads/Advert true\nexpect text Ads/Advert/Card/Heading Advert\nexpect convar skiped_ads 0");
}

TEST_F(Adverts, TheBannerSitsAtTheBottomAndTheToolbarMakesRoomForIt) {
    // Measured before the banner is requested, as the later check compares heights: a larger y is
    // further up, and the toolbar must rise by more than 50.
    const float toolbarBefore = game.Find("CanvasMain/Toolbar")->rectTransform().worldRect().y;
    Config::Settings::Instance().setValue("dailyreward_taken", true);
    dynamic_cast<Ads::Network::AdsManagement&>(Ads::AdsManagement::Instance()).RequestBanner();
    game.Run("seconds 2\nexpect active Ads/Banner true");
    EXPECT_GT(game.Find("CanvasMain/Toolbar")->rectTransform().worldRect().y, toolbarBefore + 50);
    game.Screenshot("banner_advert");
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
