// The prize wheel: its odds, where it stops, the gold spins of the advert cooldown and the advert spins
// after it, and the switch that opens it over the main game and puts the main game back as it was.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/MinigamesManager.h"
#include "minigames/roulette/RouletteGameManager.h"
#include "minigames/roulette/RouletteOdds.h"
#include "player/PlayerAccount.h"
#include "support/GameAdsFixture.h"
#include "ui/helpers/ErrorCanvas.h"
#include "ui/helpers/MessageBoxTemplate.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Minigames::Roulette::RouletteGameManager;
using Minigames::Roulette::RouletteOdds;

/// The gold a won segment pays; at() so a segment off the wheel fails the test instead of reading past it.
float PrizeOf(int segment) {
    // A negative segment becomes a huge index in the cast, so at() throws for it as well.
    return static_cast<float>(RouletteOdds::rewards.at(static_cast<std::size_t>(segment)));
}

TEST(RouletteOddsTest, EachDrawWinsTheFirstSegmentWhoseThresholdItReaches) {
    struct Case {
        int a;
        int segment;
    };
    // Tests both sides of each threshold. Of the numbers 0 to 99, segment 0 gets 21 (0 to 20),
    // segments 1 to 3 get 20 each and segment 4 gets 19 (81 to 99), which are the shares the next
    // test expects.
    for (const Case c : {Case{0, 0}, Case{20, 0}, Case{21, 1}, Case{40, 1}, Case{41, 2}, Case{60, 2}, Case{61, 3},
                         Case{80, 3}, Case{81, 4}, Case{99, 4}})
        EXPECT_EQ(RouletteOdds::SegmentFor(c.a), c.segment) << "a = " << c.a;
}

TEST(RouletteOddsTest, ASeededDrawOverManySpinsMatchesTheTable) {
    // 200 000 spins: one standard deviation of a 20 % share is 0.09 points, so half a point is over five.
    constexpr int Spins = 200000;
    constexpr double Tolerance = 0.005;
    constexpr std::array<double, 6> expected{0.21, 0.20, 0.20, 0.20, 0.19, 0.0};
    // The fixed seed makes the counts the same on every run, so this test cannot fail by chance
    // now and then.
    Engine::Random::InitState(2024);
    std::array<int, 6> won{};
    for (int i = 0; i < Spins; ++i)
        ++won[static_cast<std::size_t>(RouletteOdds::DrawSegment())];
    for (std::size_t k = 0; k < won.size(); ++k)
        EXPECT_NEAR(static_cast<double>(won[k]) / Spins, expected[k], Tolerance) << "segment " << k;
    // Checked exactly, because the tolerance above would let up to 200000 * 0.005 = 1000 wins of
    // this segment pass.
    EXPECT_EQ(won[5], 0) << "the last segment is on the wheel but not in the draw";
}

TEST(RouletteOddsTest, TheSegmentUnderThePointerFollowsTheWheelsTurn) {
    // Each segment covers 60 degrees and segment 0 is centred on 0, so it runs from -30 up to but
    // not including 30. Full turns drop out: 720 + 125 counts as 125, which lies between 90 and
    // 150 and so in segment 2.
    EXPECT_EQ(RouletteOdds::SegmentAt(0), 0);
    EXPECT_EQ(RouletteOdds::SegmentAt(-30), 0);
    EXPECT_EQ(RouletteOdds::SegmentAt(29.9F), 0);
    EXPECT_EQ(RouletteOdds::SegmentAt(30), 1);
    EXPECT_EQ(RouletteOdds::SegmentAt(329), 5);
    EXPECT_EQ(RouletteOdds::SegmentAt(330), 0);
    EXPECT_EQ(RouletteOdds::SegmentAt(720 + 125), 2);
}

/// A roulette on a minigame canvas, over a main canvas holding an open window, with the account.
class RouletteTest : public GameAdsFixture {
protected:
    RouletteTest() {
        Engine::Random::InitState(7);
        Helpers::UI::MessageBoxTemplate::Register();
        Helpers::UI::ErrorCanvas::Create(scene);
        Engine::GameObject& header = Create("Account");
        header.SetActive(false);
        account = &header.AddComponent<Player::PlayerAccount>();
        header.SetActive(true);
        account->Gold(100);

        mainWindow = &UIElement("Window", {0, 0, 640, 960});
        minigames = &Create("CanvasMinigames");
        minigames->AddComponent<Engine::Canvas>();
        Engine::GameObject& root = UIElement("Roulette", {0, 0, 640, 960}, minigames);
        // Kept inactive until RunGame opens it, so that the manager's references and numbers below
        // are all set before it first becomes active.
        root.SetActive(false);
        back = &Button(root, "Back");
        spin = &Button(root, "Spin");
        goldBadge = &UIElement("GoldImage", {0, 0, 10, 10}, &root);
        adBadge = &UIElement("AdImage", {0, 0, 10, 10}, &root);
        roulette = &root.AddComponent<RouletteGameManager>();
        roulette->BackToGame = back;
        roulette->Spin = spin;
        roulette->GoldImage = goldBadge;
        roulette->AdImage = adBadge;
        roulette->wheel = &UIElement("Wheel", {80, 280, 480, 480}, &root).rectTransform();
        // The tests count on these numbers: a gold spin takes 10 of the 100 gold, a fresh cooldown
        // reads above 4, six seconds outlast it, and the free turn lasts one second.
        roulette->Cost = 10;
        roulette->TimeBetweenAd = 5;
        roulette->AnimTime = 1;
        game = &root;

        manager = &Create("MinigamesManager").AddComponent<Quorlan::Minigames::MinigamesManager>();
        manager->GameCanvases = {canvas};
        manager->Canvas = minigames;
        minigames->SetActive(false);
        StartUnits();
        // Every test starts with the roulette already open and the main canvas hidden, but with no
        // cooldown running and no advert loaded.
        manager->RunGame(*game);
        Frame();
    }

    // The size and place are of no account, because the tests fire onClick themselves instead of
    // tapping on the screen.
    Engine::Button& Button(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& object = UIElement(name, {0, 0, 100, 50}, &parent);
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }
    /// Frames until the wheel has stopped (a spin is some seconds long; a limit keeps a fault from hanging).
    void UntilStopped() {
        for (int i = 0; i < 60 * 20 && roulette->IsStarted(); ++i)
            Frame();
        // An ASSERT in a helper returns from the helper only. The calling test records the failure
        // and carries on.
        ASSERT_FALSE(roulette->IsStarted()) << "the wheel stops within seconds";
        // One more frame after the stop lets the buttons and badges catch up before a test reads
        // them.
        Frame();
    }
    /// An advert outcome starts the cooldown; a closed one gives no spin.
    void StartCooldown() {
        // Reports the closed advert straight to the roulette, so no advert has to be loaded or
        // shown first.
        roulette->OnAdClosed();
        Frame();
    }

    Player::PlayerAccount* account = nullptr;
    Engine::GameObject* mainWindow = nullptr;
    Engine::GameObject* minigames = nullptr;
    Engine::GameObject* game = nullptr;
    Engine::GameObject* goldBadge = nullptr;
    Engine::GameObject* adBadge = nullptr;
    Engine::Button* back = nullptr;
    Engine::Button* spin = nullptr;
    RouletteGameManager* roulette = nullptr;
    Quorlan::Minigames::MinigamesManager* manager = nullptr;
};

TEST_F(RouletteTest, EverySpinStopsOnTheSegmentItDrewAndPaysItsPrize) {
    // Gold spins are offered only during the cooldown, and without it the button would be disabled
    // here. Eight spins cost at most 80 of the 100 gold, so the balance lasts even if no prize
    // adds to it.
    StartCooldown();
    for (int spinNumber = 0; spinNumber < 8; ++spinNumber) {
        const float before = account->Gold();
        spin->onClick.Invoke();
        ASSERT_TRUE(roulette->IsStarted());
        EXPECT_FLOAT_EQ(account->Gold(), before - 10) << "a gold spin is paid up front";
        UntilStopped();
        const int won = roulette->RolledReward();
        // Ties three things together: the drawn segment, the angle the wheel came to rest at and,
        // in the next line, the rotation that is actually displayed.
        EXPECT_EQ(RouletteOdds::SegmentAt(roulette->WheelAngle()), won) << "spin " << spinNumber;
        EXPECT_FLOAT_EQ(roulette->WheelAngle(), roulette->wheel->localRotation());
        EXPECT_FLOAT_EQ(account->Gold(), before - 10 + PrizeOf(won));
        // A spin takes up part of the five second cooldown, so it is started anew each time to
        // keep the next spin a gold one.
        StartCooldown();
    }
}

TEST_F(RouletteTest, TheWheelSlowsDownBeforeItStops) {
    StartCooldown();
    spin->onClick.Invoke();
    Frames(60); // the free turn
    float last = roulette->WheelAngle();
    // A negative value marks that no step has been measured yet, since the steps computed below
    // cannot be negative.
    float firstStep = -1;
    float lastStep = 0;
    while (roulette->IsStarted()) {
        Frame();
        // Adding 360 before the remainder keeps the step right when the angle wraps: from 355 to 5
        // gives -350 + 360 = 10.
        const float step = std::fmod(roulette->WheelAngle() - last + 360.0F, 360.0F);
        if (firstStep < 0) firstStep = step;
        // The frame in which the wheel stops is left out, so this holds the last step taken while
        // it was still turning.
        if (roulette->IsStarted()) lastStep = step;
        last = roulette->WheelAngle();
    }
    EXPECT_GT(firstStep, 5.0F);
    EXPECT_LT(lastStep, 0.5F) << "it runs out rather than snapping";
}

TEST_F(RouletteTest, TheCooldownSwitchesBetweenGoldSpinsAndAdvertSpins) {
    // No cooldown and no advert: the gold badge shows, and the button does nothing.
    EXPECT_TRUE(goldBadge->activeSelf());
    EXPECT_FALSE(adBadge->activeSelf());
    EXPECT_FALSE(spin->interactable());
    // Called directly because the button is disabled. The method itself has to refuse the spin,
    // not just the button.
    roulette->MakeSpin();
    EXPECT_FALSE(roulette->IsStarted());
    EXPECT_FLOAT_EQ(account->Gold(), 100);

    // An advert loads: the advert badge, and a press shows it; nothing is paid in gold.
    LoadRewarded();
    Frame();
    EXPECT_TRUE(adBadge->activeSelf());
    EXPECT_FALSE(goldBadge->activeSelf());
    EXPECT_TRUE(spin->interactable());
    spin->onClick.Invoke();
    EXPECT_EQ(Network().RewardedShows(), 1);
    EXPECT_FALSE(roulette->IsStarted());
    // The reward is delivered before the closing, and the spin is looked for only after the next
    // frame. Closing without the reward gives no spin, as a later test shows.
    Network().DeliverRewarded();
    Network().DeliverRewardedClosed();
    Frame();
    EXPECT_TRUE(roulette->IsStarted()) << "the advert watched to the end spins the wheel";
    EXPECT_GT(roulette->ActualTime(), 4.0F);
    UntilStopped();
    const float afterAdvertSpin = account->Gold();
    // The prize is added to the full 100, which shows that an advert spin costs no gold.
    EXPECT_FLOAT_EQ(afterAdvertSpin, 100 + PrizeOf(roulette->RolledReward()));

    // During the cooldown a spin costs gold, shown by the gold badge.
    EXPECT_TRUE(goldBadge->activeSelf());
    EXPECT_TRUE(spin->interactable());
    spin->onClick.Invoke();
    EXPECT_FLOAT_EQ(account->Gold(), afterAdvertSpin - 10);
    UntilStopped();

    // Once it has run out, the advert path again: with no advert loaded the button waits.
    Seconds(6);
    EXPECT_LE(roulette->ActualTime(), 0.0F);
    EXPECT_FALSE(spin->interactable());
    LoadRewarded();
    Frame();
    EXPECT_TRUE(adBadge->activeSelf());
    spin->onClick.Invoke();
    EXPECT_EQ(Network().RewardedShows(), 2);
    // The second advert has been shown but not yet watched, so the balance still ends with the
    // prize of the gold spin before it.
    EXPECT_FLOAT_EQ(account->Gold(), afterAdvertSpin - 10 + PrizeOf(roulette->RolledReward()));
}

TEST_F(RouletteTest, AShortBalanceFallsBackToTheAdvertAndNeverGoesNegative) {
    StartCooldown();
    // One below the cost of 10, the largest whole balance that must be refused.
    account->Gold(9);
    Frame();
    EXPECT_FALSE(spin->interactable()) << "no gold enough and no advert loaded";
    roulette->MakeSpin();
    // Both ways into a spin are tried, since each has to check the balance by itself and leave the
    // 9 gold alone.
    roulette->GoldSpin();
    EXPECT_FALSE(roulette->IsStarted());
    EXPECT_FLOAT_EQ(account->Gold(), 9);

    LoadRewarded();
    Frame();
    roulette->MakeSpin();
    EXPECT_EQ(Network().RewardedShows(), 1) << "the short balance is offered the advert";
    EXPECT_FLOAT_EQ(account->Gold(), 9);
}

TEST_F(RouletteTest, AnAdvertClosedEarlyStartsTheCooldownWithoutASpin) {
    LoadRewarded();
    Frame();
    spin->onClick.Invoke();
    // Only the closing is delivered, with no reward before it, which is how an advert left early
    // is reported.
    Network().DeliverRewardedClosed();
    Frame();
    EXPECT_FALSE(roulette->IsStarted());
    EXPECT_GT(roulette->ActualTime(), 4.0F);
    EXPECT_FLOAT_EQ(account->Gold(), 100);
}

TEST_F(RouletteTest, TheWayBackIsClosedDuringASpinAndOpensAgainAfter) {
    StartCooldown();
    spin->onClick.Invoke();
    back->onClick.Invoke();
    EXPECT_TRUE(game->activeInHierarchy()) << "a turning wheel cannot be left";
    UntilStopped();
    Frame();
    back->onClick.Invoke();
    EXPECT_FALSE(game->activeInHierarchy());
    EXPECT_FALSE(minigames->activeSelf());
}

TEST_F(RouletteTest, ClosedWhileTurningTheSpinIsSettledAndStillPaid) {
    StartCooldown();
    spin->onClick.Invoke();
    // Ten frames are well within the one second free turn, so the game is closed while the wheel
    // is certainly still moving.
    Frames(10);
    // Read after the cost was taken, so the only change still to come is the prize.
    const float paid = account->Gold();
    manager->BackToGame();
    EXPECT_FALSE(roulette->IsStarted());
    EXPECT_FLOAT_EQ(account->Gold(), paid + PrizeOf(roulette->RolledReward()));
    EXPECT_EQ(RouletteOdds::SegmentAt(roulette->WheelAngle()), roulette->RolledReward());
    // Exactly one listener: with none the button would be dead on the next visit, and with two a
    // single press would leave twice.
    EXPECT_EQ(back->onClick.GetListenerCount(), 1u) << "the way back is wired again for the next visit";
}

TEST_F(RouletteTest, TheMainGameGoesOnUnseenAndComesBackAsItWas) {
    // Only the Canvas component is switched off, not its object. That is why the window on it can
    // be hidden and still count as active.
    Engine::Canvas* main = canvas->GetComponent<Engine::Canvas>();
    EXPECT_FALSE(main->enabled()) << "hidden while the roulette is open";
    EXPECT_TRUE(mainWindow->activeInHierarchy()) << "yet nothing on it is torn down";
    EXPECT_TRUE(minigames->activeSelf());
    back->onClick.Invoke();
    EXPECT_TRUE(main->enabled());
    EXPECT_TRUE(mainWindow->activeInHierarchy());
    EXPECT_FALSE(game->activeSelf());
    EXPECT_EQ(manager->ActualGame(), nullptr);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
