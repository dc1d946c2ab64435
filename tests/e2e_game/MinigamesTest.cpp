// The minigames in the running game, through the automation driver: the prize wheel opened from the main
// screen, a spin for gold and the way back; a flight flown by taps to its end screen, its gold taken once.
#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "config/Timestamp.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "minigames/flappy/FlappySneakerGameManager.h"
#include "minigames/flappy/ObstaclePair.h"
#include "minigames/roulette/RouletteGameManager.h"
#include "minigames/roulette/RouletteOdds.h"
#include "player/PlayerAccount.h"
#include "tapping/ComboBar.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Minigames::Roulette::RouletteOdds;

// Every test gets its own game, already past the first windows and two seconds further on. Gold is
// read from the account singleton at each call, so a balance to compare against must be copied
// into a local first.
class MinigamesInTheGame : public ::testing::Test {
protected:
    MinigamesInTheGame() { game.Run(std::string(PastTheFirstWindows) + "seconds 2"); }
    static float Gold() { return Player::PlayerAccount::Instance()->Gold(); }
    /// The gold a won segment pays; at() so a segment off the wheel fails the test instead of reading past it.
    static float PrizeOf(int segment) {
        return static_cast<float>(RouletteOdds::rewards.at(static_cast<std::size_t>(segment)));
    }
    GameSession game;
};

// Follows the gold balance through two spins. The advert spin only adds its prize, while the gold
// spin takes 10 at the start and adds its prize at the end. With 25 gold after the advert and a
// prize of 5, the balance reads 15 during the spin and 20 after it.
TEST_F(MinigamesInTheGame, TheWheelSpinsForAnAdvertThenForGoldAndGoesBackToTheGame) {
    game.Run("tap CanvasMain/Minigames/Roulette/Button\nframes 2\n"
             "expect active CanvasMinigames/Roulette true\nexpect active CanvasMinigames/Roulette/Spin/AdImage true\n");
    EXPECT_FALSE(GameSession::MainInterfaceShown());
    game.Screenshot("roulette_at_rest");
    const float start = Gold();
    auto* wheel =
        GameSession::Find("CanvasMinigames/Roulette")->GetComponent<Minigames::Roulette::RouletteGameManager>();
    // The first spin is paid by an advert, which starts the cooldown of gold spins.
    game.Run("tap CanvasMinigames/Roulette/Spin\nframes 2\nad finish\nframes 2\n");
    ASSERT_TRUE(wheel->IsStarted());
    // Six seconds outlast a spin, and the check below proves it. The prize is compared only then,
    // with the rolled segment still readable from the stopped wheel.
    game.Run("seconds 6\n");
    EXPECT_FALSE(wheel->IsStarted());
    const float afterAdvert = Gold();
    EXPECT_FLOAT_EQ(afterAdvert, start + PrizeOf(wheel->RolledReward()));

    game.Run(
        "tap CanvasMinigames/Roulette/Spin\nframes 2\nexpect active CanvasMinigames/Roulette/Spin/GoldImage true\n");
    ASSERT_TRUE(wheel->IsStarted()) << "a gold spin during the cooldown";
    // The price is gone as soon as the wheel turns, before any prize is known.
    EXPECT_FLOAT_EQ(Gold(), afterAdvert - 10);
    game.Run("frames 40\n");
    game.Screenshot("roulette_mid_spin");
    // Back is tapped while the wheel still turns and must do nothing: the roulette stays open and
    // the spin runs on to pay its prize. The same tap leaves the minigame once the wheel has
    // stopped.
    game.Run("tap CanvasMinigames/Roulette/Back\nframes 2\nexpect active CanvasMinigames/Roulette true\n"
             "seconds 6\n");
    EXPECT_FLOAT_EQ(Gold(), afterAdvert - 10 + PrizeOf(wheel->RolledReward()));
    game.Run("tap CanvasMinigames/Roulette/Back\nframes 2\nexpect active CanvasMinigames false\n");
    EXPECT_TRUE(GameSession::MainInterfaceShown());
}

// The test steers by reading the physics body and the obstacle pairs at each step, so it doesn't
// depend on where the gaps happen to be.
TEST_F(MinigamesInTheGame, AFlightThroughThreeGapsEndsOnAPillarAndItsGoldIsPaidOnce) {
    game.Run("tap CanvasMain/Minigames/Flight/Button\nframes 2\nexpect active CanvasMinigames/FlappySneaker true\n");
    auto* flight = GameSession::Find("CanvasMinigames/FlappySneaker")
                       ->GetComponent<Minigames::FlappySneaker::FlappySneakerGameManager>();
    Engine::GameObject* bird = GameSession::Find("CanvasMinigames/FlappySneaker/ShoeBird");
    auto* body = bird->GetComponent<Engine::Rigidbody2D>();
    Engine::GameObject* board = GameSession::Find("CanvasMinigames/FlappySneaker/Scoreboard");
    const float before = Gold();

    // Taps as a player would give them: whenever the sneaker would otherwise sink below the gap ahead.
    // After the third point it stops tapping as the next pair arrives, and falls onto its lower pillar.
    bool shot = false;
    // Height of the sneaker before the latest step. After the loop it tells a landing on a pillar
    // from a fall to the bottom of the screen.
    float lastY = 0;
    game.Run("tap 320 300\n");
    // At most 2400 steps, so a flight that never ends fails at the assertion after the loop
    // instead of hanging the test.
    for (int step = 0; step < 60 * 40 && !board->activeSelf(); ++step) {
        const Minigames::FlappySneaker::ObstaclePair* ahead = nullptr;
        // Picks the nearest pair still to the right of 100. Pairs at or behind that position no
        // longer steer the flight.
        for (const auto& pair : flight->Pairs())
            if (pair->GetHorizontalPosition() > 100 &&
                (ahead == nullptr || pair->GetHorizontalPosition() < ahead->GetHorizontalPosition()))
                ahead = pair.get();
        // The gap's edges are fractions of a height of 960. A gap from 0.4 to 0.6 gives a target
        // of 480, which is also the height held while no pair is ahead.
        const float target = ahead != nullptr ? (ahead->GapBottom() + ahead->GapTop()) / 2 * 960 : 480;
        const float y = bird->rectTransform().position().y;
        const float vy = body->velocity().y;
        const bool giveUp = flight->ActualDistance() >= 3 && ahead != nullptr && ahead->GetHorizontalPosition() < 260;
        lastY = y;
        // Taps only while sinking, and only if the height expected shortly falls more than 30
        // below the target. With a target and height of 480, a velocity of -200 gives 480 - 20 -
        // 11 = 449, under 450, so it taps; -180 gives 451, so it waits.
        if (!giveUp && vy < 0 && y + vy * 0.1F - 11 < target - 30) {
            game.Run("tap 320 300\n");
        } else {
            game.Run("frames 1\n");
        }
        // The distance stays at 1 for many steps, so the flag keeps this to a single picture.
        if (!shot && flight->ActualDistance() == 1) {
            game.Screenshot("flight_mid_air");
            shot = true;
        }
    }
    ASSERT_TRUE(board->activeSelf()) << "the run ended";
    EXPECT_EQ(flight->ActualDistance(), 3) << "three gaps";
    EXPECT_GT(lastY, 60.0F) << "on a pillar, not off the bottom of the screen";
    game.Run("expect text CanvasMinigames/FlappySneaker/Scoreboard/Panel/Score \"SCORE: 3\"\n"
             "expect convar minigames_flappysneaker_highscore 3\n");
    game.Screenshot("flight_end_screen");
    // Copied before the flight is left and opened again, so the later checks compare against this
    // run's gold.
    const int taken = flight->TakenGoldBars();
    EXPECT_FLOAT_EQ(Gold(), before + static_cast<float>(taken)) << "paid when the run ended";
    game.Run(
        "tap CanvasMinigames/FlappySneaker/Scoreboard/Panel/Leave\nframes 2\nexpect active CanvasMinigames false\n");
    EXPECT_TRUE(GameSession::MainInterfaceShown());
    EXPECT_FLOAT_EQ(Gold(), before + static_cast<float>(taken));
    // Opening the flight again must start from a clean state: no scoreboard and a score of 0. The
    // 30 frames leave time for a second payment to show up if there were one.
    game.Run("tap CanvasMain/Minigames/Flight/Button\nframes 2\n"
             "expect active CanvasMinigames/FlappySneaker/Scoreboard false\n"
             "expect text CanvasMinigames/FlappySneaker/TopUI/Score 0\nframes 30\n");
    EXPECT_FLOAT_EQ(Gold(), before + static_cast<float>(taken)) << "reopening pays nothing";
}

TEST_F(MinigamesInTheGame, TheMainGameRunsOnUnseenAndComesBackAsItWasLeft) {
    Player::PlayerAccount::Instance()->Cash(1e6f);
    game.Run("tap CanvasMain/Toolbar/Research/Button\nframes 2\n"
             "tap CanvasMain/Popup_Tokens/Panel/List/Content/lace_stand/Levels/Level1/Start\nframes 2\n"
             "tap CanvasMain/Popup_Tokens/Panel/Close\nframes 2\nexpect active CanvasMain/Popup_Tokens false\n");
    // Seconds until the research ends, worked out anew at each call because the clock moves on
    // between them.
    const auto left = [] {
        return Tokens::TokensManagement::Instance().GetTimestampForUpgrade("lace_stand") - Config::Timestamp::time();
    };
    const std::int32_t researchLeft = left();
    // Proves that the research has started and will outlast the five seconds spent at the wheel.
    ASSERT_GT(researchLeft, 10);
    game.Run("tap CanvasMain/Sneaker\ntap CanvasMain/Sneaker\ntap CanvasMain/Sneaker\nframes 2\n");
    const float combo = ComboBar::Instance()->ActualClick();
    ASSERT_GT(combo, 0);
    const float cash = Player::PlayerAccount::Instance()->Cash();

    game.Run("tap CanvasMain/Minigames/Roulette/Button\nframes 2\nseconds 5\n"
             "tap CanvasMinigames/Roulette/Back\nframes 2\nexpect active CanvasMinigames false\n");
    EXPECT_TRUE(GameSession::MainInterfaceShown());
    // Both times are whole seconds and the taps take frames of their own, hence the margin of one:
    // 60 seconds left may read 54 to 56.
    EXPECT_NEAR(left(), researchLeft - 5, 1) << "the research ran on";
    // Five seconds at $1 a second, less one for rounding. It is only a lower bound.
    EXPECT_GE(Player::PlayerAccount::Instance()->Cash(), cash + 4) << "and the income";
    // Compared for equality because time spent in the minigame must neither drain nor fill the
    // combo.
    EXPECT_FLOAT_EQ(ComboBar::Instance()->ActualClick(), combo) << "the combo bar as it was";
    game.Run("tap CanvasMain/Sneaker\nframes 2\n");
    EXPECT_FLOAT_EQ(ComboBar::Instance()->ActualClick(), combo + 1) << "and the sneaker takes taps again";
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
