// The minigames in the running game, through the automation driver: the prize wheel opened from the main
// screen, a spin for gold and the way back; a flight flown by taps to its end screen, its gold taken once.
#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "engine/scene/GameObject.h"
#include "minigames/flappy/FlappySneakerGameManager.h"
#include "minigames/roulette/RouletteGameManager.h"
#include "minigames/roulette/RouletteOdds.h"
#include "player/PlayerAccount.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Minigames::Roulette::RouletteOdds;

class MinigamesInTheGame : public ::testing::Test {
protected:
    MinigamesInTheGame() { game.Run("seconds 6"); }
    static float Gold() { return Player::PlayerAccount::Instance()->Gold(); }
    GameSession game;
};

TEST_F(MinigamesInTheGame, TheWheelSpinsForAnAdvertThenForGoldAndGoesBackToTheGame) {
    game.Run("tap CanvasMain/Minigames/Roulette/Button\nframes 2\n"
             "expect active CanvasMinigames/Roulette true\nexpect active CanvasMinigames/Roulette/Spin/AdImage true\n");
    EXPECT_FALSE(GameSession::MainInterfaceShown());
    game.Screenshot("roulette_at_rest");
    const float start = Gold();
    auto* wheel = GameSession::Find("CanvasMinigames/Roulette")
                      ->GetComponent<Minigames::Roulette::RouletteGameManager>();
    // The first spin is paid by an advert, which starts the cooldown of gold spins.
    game.Run("tap CanvasMinigames/Roulette/Spin\nframes 2\nad finish\nframes 2\n");
    ASSERT_TRUE(wheel->IsStarted());
    game.Run("seconds 6\n");
    EXPECT_FALSE(wheel->IsStarted());
    const float afterAdvert = Gold();
    EXPECT_FLOAT_EQ(afterAdvert, start + static_cast<float>(RouletteOdds::rewards[wheel->RolledReward()]));

    game.Run("tap CanvasMinigames/Roulette/Spin\nframes 2\nexpect active CanvasMinigames/Roulette/Spin/GoldImage true\n");
    ASSERT_TRUE(wheel->IsStarted()) << "a gold spin during the cooldown";
    EXPECT_FLOAT_EQ(Gold(), afterAdvert - 10);
    game.Run("frames 40\n");
    game.Screenshot("roulette_mid_spin");
    game.Run("tap CanvasMinigames/Roulette/Back\nframes 2\nexpect active CanvasMinigames/Roulette true\n"
             "seconds 6\n");
    EXPECT_FLOAT_EQ(Gold(), afterAdvert - 10 + static_cast<float>(RouletteOdds::rewards[wheel->RolledReward()]));
    game.Run("tap CanvasMinigames/Roulette/Back\nframes 2\nexpect active CanvasMinigames false\n");
    EXPECT_TRUE(GameSession::MainInterfaceShown());
}

TEST_F(MinigamesInTheGame, AFlightEndsOnItsEndScreenAndItsGoldIsPaidOnce) {
    game.Run("tap CanvasMain/Minigames/Flight/Button\nframes 2\nexpect active CanvasMinigames/FlappySneaker true\n");
    auto* flight = GameSession::Find("CanvasMinigames/FlappySneaker")
                       ->GetComponent<Minigames::FlappySneaker::FlappySneakerGameManager>();
    std::string taps;
    for (int i = 0; i < 5; ++i)
        taps += "tap 320 300\nframes 14\n";
    game.Run(taps);
    game.Screenshot("flight_mid_air");
    const float before = Gold();
    game.Run("seconds 4\nexpect active CanvasMinigames/FlappySneaker/Scoreboard true\n"
             "expect active CanvasMinigames/FlappySneaker/ShoeBird false\n");
    game.Screenshot("flight_end_screen");
    const int taken = flight->TakenGoldBars();
    EXPECT_FLOAT_EQ(Gold(), before + static_cast<float>(taken)) << "paid when the run ended";
    game.Run("tap CanvasMinigames/FlappySneaker/Scoreboard/Panel/Leave\nframes 2\nexpect active CanvasMinigames false\n");
    EXPECT_FLOAT_EQ(Gold(), before + static_cast<float>(taken));
    game.Run("tap CanvasMain/Minigames/Flight/Button\nframes 2\n"
             "expect active CanvasMinigames/FlappySneaker/Scoreboard false\nexpect text CanvasMinigames/FlappySneaker/TopUI/Score 0\n");
    EXPECT_FLOAT_EQ(Gold(), before + static_cast<float>(taken)) << "reopening pays nothing";
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
