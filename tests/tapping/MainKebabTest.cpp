// The main sneaker: what a tap pays and counts, which taps count at all, and the income of every second.
#include <gtest/gtest.h>

#include <limits>

#include "config/TextMechanic.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"
#include "support/TapFixture.h"
#include "tapping/MikroShoesPool.h"
#include "tapping/TextPool.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using MainKebabTest = TapFixture;

// Each case sets the income and bonus, empties the account and taps once, so the cash afterwards
// is that tap's pay: 20 a second with a bonus of 1.5 gives 20 / 10 * 1.5 = 3. In the last case
// 1e12 / 10 is far above the limit. As a float, 2147483647.0f is stored as 2147483648, so the
// comparison is against that value.
TEST_F(MainKebabTest, ATapPaysATenthOfASecondsIncomeAtLeastOneRoundedHalfToEven) {
    struct Case {
        float perSecond;
        float bonus;
        float paid;
    };
    const Case cases[] = {
        {1, 1, 1},                 // 0.1 is raised to the minimum
        {25, 1, 2},                // 2.5 goes to the even neighbour
        {35, 1, 4},                // 3.5 as well
        {15, 1, 2},                // 1.5
        {20, 1.5f, 3},             // the accessory bonus counts
        {0, 1, 1},                 // no income yet still pays the minimum
        {1e12f, 1, 2147483647.0f}, // held at the largest 32-bit amount
    };
    MakeSneaker();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perSecond);
        settings.setValue("dollars_per_second", Config::Value{c.perSecond});
        settings.setValue("accessories_bonus", Config::Value{c.bonus});
        account->Cash(0);

        Tap(OnSneaker);

        EXPECT_EQ(account->Cash(), c.paid);
        // Stops the test here if no text appeared, because calling back() on an empty container is
        // undefined.
        ASSERT_FALSE(TextsInFlight().empty());
        // Texts from earlier cases may still be rising. The newest is at the back, so that is the
        // one compared with this case's amount.
        EXPECT_EQ(Label(*TextsInFlight().back()), "+" + Config::TextMechanic::FormatText(c.paid, 1));
    }
    EXPECT_EQ(settings.getInt("total_click"), static_cast<int>(std::size(cases)));
}

// The boost ends at a timestamp, here a minute ahead. A tap is worth 50 / 10 = 5, and the doubling
// reaches the account only: 10 is paid while the label keeps the undoubled 5. The label ends in a
// space because an amount this small has no unit letter.
TEST_F(MainKebabTest, UnderTheTimeBoostATapOfFiveAddsTenAndTheTextShowsFive) {
    settings.setValue("dollars_per_second", Config::Value{50.0f});
    settings.setValue("gold_multiplier_time", Config::Value{Now() + 60});
    MakeSneaker();

    Tap(OnSneaker);

    EXPECT_EQ(account->Cash(), 10);
    ASSERT_EQ(TextsInFlight().size(), 1u);
    EXPECT_EQ(Label(*TextsInFlight().front()), "+5 ");
}

// What matters is the count after the tap: 599 + 1 = 600 and 1199 + 1 = 1200 are multiples of 600
// and give a point, while 599, 601 and 1 are not. The case that starts from 0 shows that a fresh
// count earns nothing.
TEST_F(MainKebabTest, EverySixHundredthTapOfAllTimeGivesOneExperiencePoint) {
    struct Case {
        int clicksBefore;
        bool experience;
    };
    const Case cases[] = {{598, false}, {599, true}, {600, false}, {1199, true}, {0, false}};
    MainKebab& sneaker = MakeSneaker();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicksBefore);
        settings.setValue("total_click", Config::Value{c.clicksBefore});
        // Both kinds of experience are added up, so the check holds whichever of the two receives
        // the point.
        const float before = account->GetExperience() + account->GetBonusExperience();

        sneaker.Click(OnSneaker);

        EXPECT_EQ(settings.getInt("total_click"), c.clicksBefore + 1);
        EXPECT_EQ(account->GetExperience() + account->GetBonusExperience() - before, c.experience ? 1 : 0);
    }
}

// One more than the 32-bit maximum would overflow a signed integer, which is undefined in C++. The
// click must therefore leave a full counter as it is.
TEST_F(MainKebabTest, TheTapCountStopsAtTheLargestCountInsteadOfWrapping) {
    MainKebab& sneaker = MakeSneaker();
    Frame();
    settings.setValue("total_click", Config::Value{std::numeric_limits<std::int32_t>::max()});

    sneaker.Click(OnSneaker);

    EXPECT_EQ(settings.getInt("total_click"), std::numeric_limits<std::int32_t>::max());
}

// A gold burst emits nothing from the plain system, as the burst tests show. Three particles in
// each system therefore mean that a tap with gold sets off both kinds of burst.
TEST_F(MainKebabTest, WithMaxChanceOneEveryTapAlsoFindsAGoldBar) {
    MakeSneaker(1);
    const float gold = account->Gold();

    for (int i = 0; i < 3; ++i)
        Tap(OnSneaker);

    EXPECT_EQ(account->Gold() - gold, 3);
    EXPECT_EQ(kebab->PoolShoes()->Shoe().particleGold->particleCount(), 3);
    EXPECT_EQ(kebab->PoolShoes()->Shoe().particle->particleCount(), 3) << "every tap bursts, gold or not";
}

// At one in a hundred, 5000 draws give 50 bars on average with a standard deviation of about 7.
// The limits of 25 and 80 lie more than three deviations away on either side, so chance alone
// rarely fails the test, while a clearly wrong rate does.
TEST_F(MainKebabTest, WithMaxChanceAHundredAboutOneTapInAHundredFindsGold) {
    MainKebab& sneaker = MakeSneaker(100);
    Frame();
    const float gold = account->Gold();

    // Calls the draw alone, so no cash, text or tap count is involved in the 5000 rounds.
    for (int i = 0; i < 5000; ++i)
        sneaker.RandomGoldBar(OnSneaker);

    EXPECT_GT(account->Gold() - gold, 25);
    EXPECT_LT(account->Gold() - gold, 80);
}

// The chance of 1 makes the gold check meaningful: had either refused tap got through, it would
// certainly have found a bar.
TEST_F(MainKebabTest, TapsTheGateRefusesAndTapsWithOtherButtonsPayNothing) {
    MakeSneaker(1);
    const float gold = account->Gold();
    gate.open = false;
    Tap(OnSneaker);
    gate.open = true;
    // The last argument picks a button other than the one a normal tap uses. Press and release
    // each get a frame of their own, so the input is seen as a complete click and is refused for
    // its button alone.
    input.Press(OnSneaker, 0, 1);
    Frame();
    input.Release(OnSneaker, 0, 1);
    Frame();

    EXPECT_EQ(account->Cash(), 0);
    EXPECT_EQ(account->Gold(), gold);
    EXPECT_EQ(settings.getInt("total_click"), 0);
    EXPECT_TRUE(TextsInFlight().empty());

    Tap(OnSneaker);
    EXPECT_EQ(settings.getInt("total_click"), 1) << "an open gate lets the next tap through";
}

// The tapping finger counts too. Five fingers held elsewhere plus the tap make six, which is
// refused; after one is lifted, four plus the tap make five, which is accepted.
TEST_F(MainKebabTest, ATapWithMoreThanFiveFingersDownIsIgnored) {
    MakeSneaker();
    for (int finger = 1; finger <= 5; ++finger)
        input.Press(OffEverything + Engine::Vector2{finger * 10.0f, 0}, finger);
    Frame();

    Tap(OnSneaker);
    EXPECT_EQ(settings.getInt("total_click"), 0);

    input.Release(OffEverything + Engine::Vector2{10, 0}, 1);
    Frame();
    Tap(OnSneaker);
    EXPECT_EQ(settings.getInt("total_click"), 1) << "five fingers are still a tap";
}

// With no gate installed the tap must fail before anything is paid or counted, and the failure
// must end up in the log instead of leaving the frame. Putting the gate back shows that the
// sneaker still works after the failed tap.
TEST_F(MainKebabTest, WithoutScreenNavigationATapIsLoggedAndFails) {
    MakeSneaker();
    ITapGate::Instance(nullptr);
    LogCapture log;

    Tap(OnSneaker);

    EXPECT_TRUE(log.Contains("ui manager null"));
    EXPECT_EQ(settings.getInt("total_click"), 0);
    EXPECT_EQ(account->Cash(), 0);

    ITapGate::Instance(&gate);
    Tap(OnSneaker);
    EXPECT_EQ(settings.getInt("total_click"), 1);
}

TEST_F(MainKebabTest, ATapPlaysTheSneakersTapState) {
    MakeSneaker();
    Engine::Animator& animator = *kebab->gameObject().GetChild(0).GetComponent<Engine::Animator>();
    Frame();
    EXPECT_EQ(animator.GetCurrentState(), "idle");

    // The press and release are written out so that the state can be read in the very frame that
    // handles the release, before the animation has time to return to idle.
    input.Press(OnSneaker);
    Frame();
    input.Release(OnSneaker);
    Frame();

    EXPECT_EQ(animator.GetCurrentState(), MainKebab::TapState);
    Frames(20);
    EXPECT_EQ(animator.GetCurrentState(), "idle") << "the squash springs back";
}

class IncomeTest : public TapFixture {
protected:
    // The maximum delta time is static and outlives the test, so the destructor sets it to a third
    // of a second again for the tests that follow. With a lower cap, the 2.4 second frame below
    // would be cut short and pay less.
    IncomeTest() { Engine::Time::maximumDeltaTime(5); } // long frames arrive whole
    ~IncomeTest() override { Engine::Time::maximumDeltaTime(1.0f / 3.0f); }
};

// Five frames of half a second make 2.5 seconds. Each full second pays 20 * 1.5 = 30, and the last
// half second pays nothing yet.
TEST_F(IncomeTest, EachFullSecondPaysTheIncomeWithTheBonus) {
    settings.setValue("dollars_per_second", Config::Value{20.0f});
    settings.setValue("accessories_bonus", Config::Value{1.5f});
    MakeSneaker();

    Frames(5, 0.5);

    EXPECT_EQ(account->Cash(), 60) << "two payments of 30 in 2.5 seconds";
}

TEST_F(IncomeTest, EveryWholeSecondOfALongFramePaysAndTheRestCarriesOver) {
    settings.setValue("dollars_per_second", Config::Value{10.0f});
    MakeSneaker();
    // An empty first frame gets the start-up out of the way, so the time measured below begins at
    // zero.
    Frame(0);

    Frame(2.4);
    EXPECT_EQ(account->Cash(), 20);
    EXPECT_NEAR(kebab->ActualTime(), 0.4, 1e-5);

    // The remainder grows from 0.4 to 0.9, still short of a second, so the cash stays at 20. The
    // next 0.1 completes it and brings the third payment.
    Frame(0.5);
    EXPECT_EQ(account->Cash(), 20);
    Frame(0.1);
    EXPECT_EQ(account->Cash(), 30) << "the 0.4 seconds beyond the second payment counted towards the next";
}

TEST_F(IncomeTest, TheTimeBoostDoublesTheIncome) {
    settings.setValue("dollars_per_second", Config::Value{10.0f});
    settings.setValue("gold_multiplier_time", Config::Value{Now() + 60});
    MakeSneaker();

    Frame(1);

    EXPECT_EQ(account->Cash(), 20);
}

/// A window in the background ticks about once a second; the sneaker must pay as much there as at 60
/// frames a second. Ten minutes and a half, so no payment sits on the boundary.
class IncomeAtAnyFrameRate : public TapFixture, public ::testing::WithParamInterface<int> {};

// The 600 seconds are run either as 36,000 short frames or as 600 frames of one second, and both
// must pay 600 * 10. Since 1/60 has no exact binary form, the short frames may add up to slightly
// less than 600; the extra half second keeps the last payment from depending on that. Unlike
// IncomeTest, this fixture does not raise the maximum delta time, so the long steps must pay in
// full without it.
TEST_P(IncomeAtAnyFrameRate, TenMinutesPayTheSame) {
    settings.setValue("dollars_per_second", Config::Value{10.0f});
    MakeSneaker();
    Frame(0);
    const int framesPerSecond = GetParam();
    for (int i = 0; i < 600 * framesPerSecond; ++i)
        loop.RunElapsed(1.0 / framesPerSecond);
    loop.RunElapsed(0.5);

    EXPECT_EQ(account->Cash(), 6000);
}

// The generator names the cases 60PerSecond and 1PerSecond; without it the test names would end in
// a bare index.
INSTANTIATE_TEST_SUITE_P(MainKebab, IncomeAtAnyFrameRate, ::testing::Values(60, 1),
                         [](const auto& testInfo) { return std::to_string(testInfo.param) + "PerSecond"; });

} // namespace
} // namespace Quorlan::Tapstride::Testing
