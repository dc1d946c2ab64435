#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameSession.h"
#include "SceneQueries.h"
#include "config/Settings.h"
#include "config/Timestamp.h"
#include "player/PlayerAccount.h"
#include "rewards/Popup_BoostAccount.h"
#include "rewards/Popup_Reward.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Popups::Popup_BoostAccount;

constexpr const char* AccountIcon = "CanvasMain/BoostOffers/BoostAccount";
constexpr const char* TimeIcon = "CanvasMain/BoostOffers/BoostTime";
constexpr const char* AccountWindow = "CanvasMain/BoostAccount";
constexpr const char* Doubling = "CanvasMain/Header/Band/Cash2X";

Config::Settings& Values() {
    return Config::Settings::Instance();
}
Player::PlayerAccount& Wallet() {
    return *Player::PlayerAccount::Instance();
}

/// A player past the first windows and at the level the offers wait for, whose icons come back a few seconds
/// after an offer was used (instead of minutes), so that a run stays short of the first interstitial.
void ReadyForOffers(GameSession& game) {
    game.Run(std::string(PastTheFirstWindows) + "seconds 2\n");
    Values().setValue("player_lvl", std::int32_t{2});
    Popups::Popup_Reward* display = Popups::Popup_Reward::Instance();
    display->IntervalCash.y = 5;
    display->IntervalTime.y = 3;
    // As if an offer had just been used: both icons count their second interval from here.
    Values().setValue("take_boostaccount", false);
    Values().setValue("take_boosttime", false);
}

class BoostOffers : public ::testing::Test {
protected:
    BoostOffers() {
        ReadyForOffers(game);
        popup = GameSession::Find(AccountWindow)->GetComponent<Popup_BoostAccount>();
        offers = popup->RewardsList;
    }

    /// The account boost offering only its entry of `type` from the game's list.
    void OfferOnly(Popup_BoostAccount::Rewards type) {
        popup->RewardsList = offers;
        std::erase_if(popup->RewardsList, [type](const auto& reward) { return reward.type != type; });
        ASSERT_EQ(popup->RewardsList.size(), 1u);
    }
    /// Waits for the cash icon and opens its window.
    void OpenAccountBoost() {
        game.Run(std::string("seconds 5.2\nexpect active ") + AccountIcon + " true\ntap " + AccountIcon +
                 "/Button\nframes 2\nexpect active " + AccountWindow + " true\n");
    }

    GameSession game;
    Popup_BoostAccount* popup = nullptr;
    std::vector<Popup_BoostAccount::RewardType> offers;
};

TEST_F(BoostOffers, TheAccountBoostComesBackAfterItsIntervalAndPaysOnceEachWay) {
    game.Run(std::string("seconds 4\nexpect active ") + AccountIcon + " false\n");
    // Taken as it is: 3 gold bars, and the window goes.
    OfferOnly(Popup_BoostAccount::Rewards::GOLD);
    game.Run(std::string("seconds 1.2\nexpect active ") + AccountIcon + " true\ntap " + AccountIcon +
             "/Button\nframes 2\n");
    float gold = Wallet().Gold();
    game.Run(std::string("expect text ") + AccountWindow + "/Panel/Reward \"Earn 3 Extra\"\ntap " + AccountWindow +
             "/Panel/Get1x\nseconds 0.5\nexpect active " + AccountWindow + " false\nexpect active " + AccountIcon +
             " false\n");
    EXPECT_FLOAT_EQ(Wallet().Gold(), gold + 3);

    // Five times for 10 gold bars.
    OpenAccountBoost();
    gold = Wallet().Gold();
    game.Run(std::string("tap ") + AccountWindow + "/Panel/Get5x\nseconds 0.5\nexpect active " + AccountWindow +
             " false\n");
    EXPECT_FLOAT_EQ(Wallet().Gold(), gold + 15 - 10);

    // Doubled by an advert watched to its end.
    OfferOnly(Popup_BoostAccount::Rewards::BOXES);
    OpenAccountBoost();
    ASSERT_TRUE(Clickable(std::string(AccountWindow) + "/Panel/Get2x"));
    float boxes = Wallet().Boxes();
    game.Run(std::string("tap ") + AccountWindow + "/Panel/Get2x\nseconds 0.3\nexpect active Ads/Advert true\n" +
             "ad finish\nframes 2\nexpect active " + AccountWindow + " false\n");
    EXPECT_FLOAT_EQ(Wallet().Boxes(), boxes + 4);

    // An advert closed early pays nothing, and the window goes all the same.
    OpenAccountBoost();
    ASSERT_TRUE(Clickable(std::string(AccountWindow) + "/Panel/Get2x"));
    boxes = Wallet().Boxes();
    game.Run(std::string("tap ") + AccountWindow + "/Panel/Get2x\nseconds 0.3\nexpect active Ads/Advert true\n" +
             "ad close\nframes 2\nexpect active " + AccountWindow + " false\n");
    EXPECT_FLOAT_EQ(Wallet().Boxes(), boxes);

    // Short of gold: nothing paid or taken, and the boost screen, with its free gold, opens instead.
    Wallet().Gold(5);
    OpenAccountBoost();
    game.Run(std::string("tap ") + AccountWindow + "/Panel/Get5x\nframes 2\nexpect active " + AccountWindow +
             " false\nexpect active CanvasMain/BoostWindow true\n");
    EXPECT_FLOAT_EQ(Wallet().Gold(), 5);
    EXPECT_FLOAT_EQ(Wallet().Boxes(), boxes);
}

TEST(TimeBoost, DoublesTapsAndIncomeUntilItEndsAcrossARestart) {
    TemporaryFolder folder{"tapstride-e2e-time-boost"};
    {
        GameSession game(folder.path());
        ReadyForOffers(game);
        game.Run(std::string("seconds 3.2\nexpect active ") + TimeIcon + " true\nexpect active " + Doubling +
                 " false\ntap " + TimeIcon + "/Button\nframes 2\nexpect active CanvasMain/BoostTime true\n" +
                 "tap CanvasMain/BoostTime/Panel/Gold\nseconds 0.5\nexpect active CanvasMain/BoostTime false\n");
        EXPECT_NEAR(Values().getInt("gold_multiplier_time"), Config::Timestamp::time() + 600, 1);
        game.Run(std::string("expect active ") + Doubling + " true\nexpect active " + TimeIcon + " false\n");

        // A tap of $1 pays 2, and a second's income of $1 pays 2.
        double cash = Wallet().Cash();
        game.Run("tap CanvasMain/Sneaker\ntap CanvasMain/Sneaker\ntap CanvasMain/Sneaker\ntap CanvasMain/Sneaker\n"
                 "tap CanvasMain/Sneaker\n");
        EXPECT_GE(Wallet().Cash() - cash, 10);
        EXPECT_LE(Wallet().Cash() - cash, 12);
        cash = Wallet().Cash();
        game.Run("seconds 10\n");
        EXPECT_NEAR(Wallet().Cash() - cash, 20, 2.1);
        game.Run("focus lost\nframes 2\n");
    }

    // The boost is the saved end of it: a restart still doubles, and shows so, until the end passes.
    GameSession later(folder.path());
    later.Run(std::string("seconds 3.8\ntap CanvasMain/DailyReward/Panel/Claim\nseconds 3.5\nexpect active ") +
              Doubling + " true\n# past the end, wherever this launch's clock began\nclock advance 700\nframes 2\nexpect active " + Doubling + " false\n");
    const double cash = Wallet().Cash();
    later.Run("seconds 10\ntap CanvasMain/Sneaker\n");
    EXPECT_NEAR(Wallet().Cash() - cash, 11, 1.1) << "ended: single again";
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
