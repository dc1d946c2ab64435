// The flight minigame as the main scene builds it: where the pillars start and how fast they come, the gaps
// and their gold bars, scoring, crashing, the high score, paying a run exactly once, and runs that go the
// same at any frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "config/Settings.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MinigamesManager.h"
#include "minigames/flappy/FlappySneakerGameManager.h"
#include "minigames/flappy/ObstaclePair.h"
#include "minigames/flappy/Scoreboard.h"
#include "player/PlayerAccount.h"
#include "scenes/main/MainSceneParts.h"
#include "skins/PlayerController.h"
#include "skins/Skin.h"
#include "skins/SkinManagement.h"
#include "support/GameAdsFixture.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Minigames::FlappySneaker::FlappySneakerGameManager;
using Minigames::FlappySneaker::ObstaclePair;

// Builds the flight scene around an account holding 50 gold and drives it frame by frame, with
// input and adverts supplied by the base fixture. Open runs the game through the manager and only
// then looks up the game manager, scoreboard and sneaker, so it has to come before the helpers
// that read them. From there a test either taps and lets gravity act, or calls Float to place the
// sneaker and lets the pillars come to it. The end of a run is read from the scoreboard becoming
// active, and its pay from the account.
class FlightTest : public GameAdsFixture {
protected:
    FlightTest() {
        Engine::GameObject& header = Create("Account");
        // The account is attached while its object is inactive, so whatever switching the object
        // on sets off finds the component already in place.
        header.SetActive(false);
        account = &header.AddComponent<Player::PlayerAccount>();
        header.SetActive(true);
        account->Gold(50);
        minigames = &Create("CanvasMinigames");
        minigames->AddComponent<Engine::Canvas>();
        flight = &Scenes::MainScene::BuildFlight(*minigames, nullptr);
        manager = &Create("MinigamesManager").AddComponent<Quorlan::Minigames::MinigamesManager>();
        manager->GameCanvases = {canvas};
        manager->Canvas = minigames;
        StartUnits();
    }

    void Open(std::uint32_t seed = 11) {
        // Seeded before the game opens, so that everything drawn from Engine::Random from here on
        // repeats for the same seed. Record and Fly rely on this to meet the same pillars.
        Engine::Random::InitState(seed);
        manager->RunGame(*flight);
        gm = flight->GetComponent<FlappySneakerGameManager>();
        // The true lets the search reach inactive objects. It is needed because the scoreboard
        // stays inactive until a run ends.
        board = flight->GetComponentInChildren<Minigames::FlappySneaker::Scoreboard>(true);
        bird = flight->Find("ShoeBird");
        Frame();
    }
    [[nodiscard]] Engine::Rigidbody2D& Body() const { return *bird->GetComponent<Engine::Rigidbody2D>(); }
    [[nodiscard]] bool Dead() const { return board->gameObject().activeSelf(); }
    [[nodiscard]] float Gold() const { return account->Gold(); }
    /// The first jump, then the sneaker floats where it is put: no gravity, no speed of its own.
    void Float(float y) {
        // The tap has to come first, since the pillars stand still until the run starts. Gravity
        // and velocity are cleared after it, or the jump would carry the sneaker away from the
        // height set here.
        Tap({320, 300});
        Body().gravityScale(0);
        Body().velocity({0, 0});
        Body().position({200, y});
    }
    /// Frames until the run ends or `seconds` have passed.
    void FlyUntilDead(double seconds, double frame = 1.0 / 60) {
        // Counts simulated seconds, not real ones, and checks for the end before each frame, so a
        // run that is already over gets no further frame.
        for (double t = 0; t < seconds && !Dead(); t += frame) {
            // A body that floats still would fall asleep and stop meeting the pillars moved onto it.
            if (bird->activeSelf()) Body().WakeUp();
            Frame(frame);
        }
    }
    [[nodiscard]] float GapCentre(const ObstaclePair& pair) const {
        // The gap's edges are fractions of the 960 unit screen height. A gap from 0.6 to 0.9 has
        // its centre at 0.75 * 960 = 720.
        return (pair.GapBottom() + pair.GapTop()) / 2 * 960;
    }
    Engine::Button& BoardButton(const char* name) const {
        return *board->gameObject().Find(std::string("Panel/") + name)->GetComponent<Engine::Button>();
    }

    Player::PlayerAccount* account = nullptr;
    Engine::GameObject* minigames = nullptr;
    Engine::GameObject* flight = nullptr;
    Engine::GameObject* bird = nullptr;
    Quorlan::Minigames::MinigamesManager* manager = nullptr;
    FlappySneakerGameManager* gm = nullptr;
    Minigames::FlappySneaker::Scoreboard* board = nullptr;
};

TEST_F(FlightTest, NothingMovesBeforeTheFirstTapThenThePillarsComeFasterWithTheScore) {
    Open();
    ASSERT_EQ(gm->Pairs().size(), 2u);
    EXPECT_FLOAT_EQ(gm->Pairs()[0]->GetHorizontalPosition(), 496);
    EXPECT_FLOAT_EQ(gm->Pairs()[1]->GetHorizontalPosition(), 916);
    const Engine::Vector2 start = bird->rectTransform().position();
    Frames(60);
    EXPECT_FLOAT_EQ(gm->Pairs()[0]->GetHorizontalPosition(), 496) << "still before the first tap";
    EXPECT_EQ(bird->rectTransform().position().y, start.y) << "the sneaker hangs until then";

    Float(540);
    // Measured on the second pair because it starts 420 units behind the first and so is further
    // from being sent back to the right edge, which would spoil the difference.
    const float before = gm->Pairs()[1]->GetHorizontalPosition();
    Frames(60);
    EXPECT_NEAR(before - gm->Pairs()[1]->GetHorizontalPosition(), gm->moveSpeed, 1.0F) << "a second at base speed";
    for (int i = 0; i < 10; ++i)
        gm->GivePoint();
    // Only the total after ten points is pinned here: 30 units a second above the base, an average
    // of 3 a point.
    EXPECT_FLOAT_EQ(gm->Speed(), gm->moveSpeed + 30);
}

TEST_F(FlightTest, TheSneakerFliesInThePlayersSelectedSkin) {
    auto& controller = Create("Player").AddComponent<Player::PlayerController>();
    const std::vector<Skins::Skin*> skins = Skins::SkinManagement::Instance().GetSkins();
    ASSERT_GT(skins.size(), 1u);
    // With more than one skin the last is not also the first, so a sneaker that always wore the
    // first entry would be caught.
    Skins::Skin& worn = *skins.back();
    controller.SetShow(worn);
    Open();
    EXPECT_EQ(bird->GetComponent<Engine::Image>()->sprite(), worn.GetSprite());
}

TEST_F(FlightTest, ANewFingerOnTheScreenJumpsAndAHeldOneDoesNotJumpAgain) {
    Open();
    input.Press({320, 300}, 1);
    Frames(3);
    EXPECT_TRUE(gm->IsStartedGame()) << "a touch starts the run like a click";
    // Taken three frames after the press, so gravity may already have eaten into the jump. Later
    // speeds are compared with this value and not with the jump's full strength.
    const float rising = Body().velocity().y;
    EXPECT_GT(rising, 0.0F);
    Frames(10);
    EXPECT_LT(Body().velocity().y, rising) << "held, the finger gives no second jump";
    input.Release({320, 300}, 1);
    Frame();
    input.Press({320, 300}, 1);
    Frames(2);
    // The allowance of 50 is there because this reading comes two frames after the press and the
    // first came three frames after, so the two need not match exactly.
    EXPECT_GT(Body().velocity().y, rising - 50) << "a new touch jumps again";
}

TEST_F(FlightTest, EveryFifthPairToComeRoundCarriesAGoldBarInTheMiddleOfItsGap) {
    Open();
    Float(540);
    Body().isKinematic(true); // out of harm's way: a kinematic body meets nothing
    std::vector<bool> gold;
    std::vector<float> last{gm->Pairs()[0]->GetHorizontalPosition(), gm->Pairs()[1]->GetHorizontalPosition()};
    // Stops after ten returns, or after 40 simulated seconds so that pillars which never come
    // round cannot hang the test.
    for (int frame = 0; frame < 60 * 40 && gold.size() < 10; ++frame) {
        Frame();
        for (std::size_t i = 0; i < 2; ++i) {
            ObstaclePair& pair = *gm->Pairs()[i];
            const float x = pair.GetHorizontalPosition();
            // Pillars travel left, so an x larger than in the frame before means that this pair
            // has just been sent back to the right.
            if (x > last[i]) {
                EXPECT_NEAR(x, 640, 10.0F) << "back at the right edge";
                EXPECT_NEAR(pair.GapTop() - pair.GapBottom(), 0.3F, 1e-5F);
                // With a height of 0.3, a top between 0.4 and 0.9 keeps the bottom between 0.1 and
                // 0.6, so both pillars keep some length.
                EXPECT_GE(pair.GapTop(), 0.4F - 1e-5F);
                EXPECT_LE(pair.GapTop(), 0.9F + 1e-5F);
                gold.push_back(pair.goldbar() != nullptr);
                if (Engine::GameObject* bar = pair.goldbar()) {
                    const float y = bar->rectTransform().position().y;
                    EXPECT_NEAR(y, GapCentre(pair), 0.5F) << "in the middle of the gap";
                }
            }
            last[i] = x;
        }
    }
    // The fifth and tenth returns carry gold, counted over both pairs together and not for each
    // pair. Comparing whole vectors also fails if the loop ran out of time with fewer than ten
    // entries.
    EXPECT_EQ(gold, (std::vector<bool>{false, false, false, false, true, false, false, false, false, true}));
}

TEST_F(FlightTest, AGapScoresAPillarEndsTheRun) {
    Open();
    Float(540);
    ObstaclePair& first = *gm->Pairs()[0];
    Body().position({200, GapCentre(first)});
    // Long enough for the first pair to come from 496 past the sneaker at x 200, yet too short for
    // the second pair, 420 units behind, to score or kill.
    FlyUntilDead(2.2);
    EXPECT_EQ(gm->ActualDistance(), 1) << "flying through the gap scores";
    EXPECT_FALSE(Dead());

    ObstaclePair& second = *gm->Pairs()[1];
    // The upper pillar fills the height from the gap's top to 1, so its middle is the mean of the
    // two. A top of 0.9 gives 0.95 * 960 = 912.
    Body().position({200, (second.GapTop() + 1) / 2 * 960}); // in the middle of the upper pillar
    FlyUntilDead(3);
    EXPECT_TRUE(Dead()) << "the pillar ends the run";
    EXPECT_FALSE(bird->activeSelf());
    EXPECT_FALSE(gm->IsStartedGame());
    EXPECT_EQ(gm->ActualDistance(), 1);
}

TEST_F(FlightTest, LeavingThePlayAreaEndsTheRun) {
    Open();
    Tap({320, 300}); // one jump, then a fall to the bottom
    FlyUntilDead(3);
    EXPECT_TRUE(Dead());
    // The fall is over before the first pair arrives, so no point can have been scored.
    EXPECT_EQ(gm->ActualDistance(), 0);
}

TEST_F(FlightTest, AGoldBarIsCollectedOnceAndOnlyPositiveCountsAreTaken) {
    Open();
    Float(540);
    ObstaclePair& pair = *gm->Pairs()[0];
    // Asks for a gold bar directly instead of waiting for the fifth return. The gap's centre is
    // read only after this call, so that it belongs to the gap the bar hangs in.
    pair.RelocalizationPair(true);
    ASSERT_NE(pair.goldbar(), nullptr);
    Body().position({200, GapCentre(pair)});
    FlyUntilDead(2.5);
    EXPECT_GE(gm->TakenGoldBars(), 1);
    // The upper bound is what proves a single collection: a bar counted again in each frame of
    // contact would soon pass 2.
    EXPECT_LE(gm->TakenGoldBars(), 2);
    EXPECT_EQ(pair.goldbar(), nullptr) << "the bar went with its collection";

    const int taken = gm->TakenGoldBars();
    EXPECT_THROW(gm->TakeGoldBar(0), std::out_of_range);
    EXPECT_THROW(gm->TakeGoldBar(-3), std::out_of_range);
    EXPECT_EQ(gm->TakenGoldBars(), taken);
}

TEST_F(FlightTest, ARunPaysWhenItEndsTheAdvertAddsTheSecondHalfAndNothingPaysTwice) {
    Open();
    Float(540);
    // A fixed amount is taken by hand so that the pay is known: 50 + 7 = 57 at the crash, and 57 +
    // 7 = 64 after the doubling.
    gm->TakeGoldBar(7);
    // Float switched gravity off. Without it back on, the sneaker would hang in place instead of
    // falling to its end.
    Body().gravityScale(2);
    FlyUntilDead(3);
    ASSERT_TRUE(Dead());
    EXPECT_FLOAT_EQ(Gold(), 57) << "paid the moment the run ends";

    Engine::Button& doubleIt = BoardButton("Double");
    EXPECT_FALSE(doubleIt.interactable()) << "no advert loaded";
    LoadRewarded();
    Frame();
    EXPECT_TRUE(doubleIt.interactable());
    doubleIt.onClick.Invoke();
    Network().DeliverRewarded();
    Network().DeliverRewardedClosed();
    Frame();
    EXPECT_FLOAT_EQ(Gold(), 64) << "the second half";
    EXPECT_EQ(board->TakenGold(), 14);
    // A fresh advert is loaded so that the button can only be disabled because the doubling is
    // used up, not because there is nothing to show.
    LoadRewarded();
    Frame();
    EXPECT_FALSE(doubleIt.interactable()) << "one doubling a run";

    BoardButton("Leave").onClick.Invoke();
    EXPECT_FALSE(flight->activeInHierarchy());
    EXPECT_FLOAT_EQ(Gold(), 64) << "leaving pays nothing more";
    EXPECT_EQ(Config::Settings::Instance().getInt("skiped_ads"), 0) << "the double was taken: nothing turned down";
    // This visit is closed without a tap, so any gold left over from the earlier run would show up
    // as extra pay.
    Open();
    Frames(5);
    manager->BackToGame();
    EXPECT_FLOAT_EQ(Gold(), 64) << "nor does opening and closing again";
}

TEST_F(FlightTest, ARunWithoutGoldOffersNoDoubling) {
    Open();
    // With an advert ready, the missing gold is the only reason left for the button to stay
    // disabled.
    LoadRewarded();
    Tap({320, 300});
    FlyUntilDead(3);
    ASSERT_TRUE(Dead());
    Frame();
    EXPECT_FALSE(BoardButton("Double").interactable());
    EXPECT_FLOAT_EQ(Gold(), 50);
}

TEST_F(FlightTest, TheHighScoreOnlyRises) {
    // Reads the stored setting on each call, so the checks see what was saved and not a value held
    // by the scoreboard.
    auto best = [] { return Config::Settings::Instance().getInt(Minigames::FlappySneaker::Scoreboard::HighScoreKey); };
    Open();
    Float(540);
    for (int i = 0; i < 3; ++i)
        gm->GivePoint();
    gm->Die();
    EXPECT_EQ(best(), 3);
    BoardButton("PlayAgain").onClick.Invoke();
    Frame();
    EXPECT_FALSE(Dead());
    EXPECT_EQ(gm->ActualDistance(), 0);
    // The second run scores 1 against a stored 3, so saving the latest score instead of the best
    // would fail.
    Float(540);
    gm->GivePoint();
    gm->Die();
    EXPECT_EQ(best(), 3);
}

/// A run flown by taps at given times; its score and when it ended.
struct Flown {
    int score = 0;
    // Counted at the run's own frame rate, so it must be divided by that rate before two runs are
    // compared.
    int frames = 0;
};

// Records one run and replays its taps at other frame rates. Tap times are kept in sixths of a
// second because a sixth is a whole number of frames at each rate used: 5 at 30, 10 at 60 and 24
// at 144.
class FrameRateTest : public FlightTest {
protected:
    /// Taps at the given times (in sixths of a second), played at `fps` until the run ends.
    Flown Fly(const std::vector<int>& sixths, int fps) {
        // Each run starts at the same place between two physics steps, as a fresh session would.
        const double phase = std::fmod(Engine::Time::time(), 0.02);
        // Ends 0.01 seconds past a multiple of the 0.02 step whatever the phase was. A phase of
        // 0.005, for example, gives a frame of 0.025. The length stays above 0.01, so it is never
        // zero or negative.
        Frame(0.03 - phase);
        Open(5);
        // The rate must be a multiple of 6. Otherwise the division drops a remainder and later
        // taps drift ever further from their instants.
        const int perSixth = fps / 6;
        // Moves on only when a tap is due, so the times must rise strictly and start at 1 or
        // later. An entry whose frame has passed would block the rest.
        std::size_t next = 0;
        Flown flown;
        for (int frame = 0; frame < fps * 60 && !Dead(); ++frame) {
            // Pressed in the frame that ends on the tap's instant, whatever the frame rate.
            const bool tap = next < sixths.size() && frame + 1 == sixths[next] * perSixth;
            if (tap) {
                input.Press({320, 300});
                ++next;
            }
            Frame(1.0 / fps);
            if (tap) input.Release({320, 300});
            ++flown.frames;
        }
        flown.score = gm->ActualDistance();
        return flown;
    }
    /// Taps chosen as a player would, looking only at sixths of a second: whenever the sneaker is below the
    /// gap ahead of it. Instants on a physics step (every third sixth) are left out.
    std::vector<int> Record() {
        // Must be the seed that Fly uses, or the recorded taps would be aimed at other gaps.
        Open(5);
        std::vector<int> taps;
        for (int sixth = 1; sixth < 6 * 40 && !Dead(); ++sixth) {
            // Where the sneaker would be at the next instant a tap may come, if not tapped now.
            const float wait = (sixth + 1) % 3 == 0 ? 2.0F / 6 : 1.0F / 6;
            const float y = bird->rectTransform().position().y;
            const float vy = Body().velocity().y;
            // The free fall formula with 2158 as the acceleration. Over one sixth gravity takes
            // about 30 units off the height, over two sixths about 120, so the longer wait calls
            // for an earlier tap.
            const float later = y + vy * wait - 0.5F * 2158 * wait * wait;
            // The first tap is taken unconditionally because it starts the run. Later ones need
            // the sneaker to be falling and its predicted height to be more than 40 below the
            // gap's centre.
            if (sixth % 3 != 0 && (taps.empty() || (vy < 0 && later < Target() - 40))) taps.push_back(sixth);
            // Recording ends at the fourth point. A replay then runs out of taps, so the sneaker
            // falls and gives a crash whose moment can be compared.
            if (gm->ActualDistance() >= 4 && taps.size() > 1) break;
            const bool tap = !taps.empty() && taps.back() == sixth;
            for (int f = 0; f < 10; ++f) {
                if (tap && f == 0) input.Press({320, 300});
                Frame(1.0 / 60);
                if (tap && f == 0) input.Release({320, 300});
            }
        }
        recordedScore = gm->ActualDistance();
        // Closes the game so that Fly can open it afresh. The score is read before this.
        manager->BackToGame();
        return taps;
    }
    int recordedScore = 0;
    // Picks the nearest pair whose x is still above 100 and returns its gap's centre, or 480, the
    // middle of the screen, if there is none.
    [[nodiscard]] float Target() const {
        const ObstaclePair* ahead = nullptr;
        for (const auto& pair : gm->Pairs())
            if (pair->GetHorizontalPosition() > 100 &&
                (ahead == nullptr || pair->GetHorizontalPosition() < ahead->GetHorizontalPosition()))
                ahead = pair.get();
        return ahead != nullptr ? GapCentre(*ahead) : 480;
    }
};

TEST_F(FrameRateTest, TheSameTapsGiveTheSameRunAtThirtyAndAtAHundredAndFortyFourFramesASecond) {
    const std::vector<int> taps = Record();
    ASSERT_GT(taps.size(), 3u);
    EXPECT_GE(recordedScore, 3);
    const Flown slow = Fly(taps, 30);
    manager->BackToGame();
    const Flown fast = Fly(taps, 144);
    EXPECT_GE(slow.score, 3) << "the recorded taps fly through three gaps";
    EXPECT_EQ(slow.score, fast.score);
    // A crash is noticed only at the end of a frame, so the two times may differ by up to one
    // frame of the slower run.
    EXPECT_NEAR(slow.frames / 30.0, fast.frames / 144.0, 1.0 / 30 + 1e-6) << "and crash at the same moment";
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
