/*
 * Plays the research window with taps, a clock moved by hand and single frames, and checks three
 * things against each other: the cells of a row, the popup that counts down, and the manager that
 * holds levels and end times. A research starts from a cell or directly on the manager, and ends
 * by gold, by time or by a skip on the manager. Time passes only when a test advances the clock,
 * and the popup's texts are read after a frame has let it catch up.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "config/TextMechanic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreensFixture.h"
#include "shop/UpgradeManagement.h"
#include "support/LogCapture.h"
#include "support/QuietLog.h"
#include "tokens/TokensManagement.h"
#include "tokens/screen/Popup_Tokens.h"
#include "tokens/screen/TokensWindowBuilder.h"

namespace Quorlan::Tapstride::Screens::Testing {
namespace {

using Tokens::TokensManagement;

// 90045, the price of level 1. Whole numbers of this size are exact in a float, so the tests can
// compare balances with EXPECT_EQ.
constexpr float FirstResearchPrice = (15 + 30000) * 3;

// The window is built in the constructor, after the base class has made the account, and stays
// hidden until a test shows it. Tests can therefore prepare cash or a running research first.
class ResearchScreenTest : public ScreensFixture {
protected:
    ResearchScreenTest() : window(Tokens::BuildTokensWindow(*canvas)) {}

    Tokens::ResearchPopup& Popup() { return *window.Screen.researchPopup(); }
    const Tokens::TokenObject& Row(std::size_t index) { return *window.Screen.tokenObjects().at(index); }
    TokensManagement& Research() { return TokensManagement::Instance(); }

    /// Opens the screen and starts the first upgrade's research from its first cell, as a player does.
    void StartFirstResearch() {
        GiveCash(FirstResearchPrice);
        Show(window.Window);
        {
            Tapstride::Testing::QuietLog startsAreLogged;
            TapOn(Row(0).tokens[0].StartUpgradeButton->gameObject());
        }
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Research().IsAnyUpgraded());
    }

    Tokens::TokensWindow window;
};

TEST_F(ResearchScreenTest, CellsShowPricesDurationsAndTheNextLevelOnly) {
    Show(window.Window);
    const Tokens::TokenObject& row = Row(0);
    EXPECT_EQ(row.Title->text(), "Upgrade Lace Stand");
    EXPECT_EQ(row.FillbarProgress->fillAmount(), 0);
    // Each level takes twice as long as the one before, from 1800 seconds up to 28800.
    const char* durations[] = {"0h 30m", "1h 00m", "2h 00m", "4h 00m", "8h 00m"};
    for (int i = 0; i < 5; ++i) {
        const Tokens::TokenSubobject& cell = row.tokens[static_cast<std::size_t>(i)];
        EXPECT_EQ(cell.id, i + 1);
        // Nothing is researched yet, so just level 1 can be started; the later cells show their
        // price without a button.
        EXPECT_EQ(cell.StartUpgradeButton->gameObject().activeSelf(), i == 0) << "cell " << i + 1;
        EXPECT_FALSE(cell.ActiveIndicator->activeSelf());
        EXPECT_TRUE(cell.TimeUpgrade->gameObject().activeSelf());
        EXPECT_EQ(cell.TimeUpgrade->text(), durations[i]);
        EXPECT_EQ(cell.Overlay->color(), Tokens::TokenSubobject::Disabled);
        // What a start from the level below charges.
        EXPECT_EQ(cell.UpgradeCost->text(),
                  Config::TextMechanic::FormatText(FirstResearchPrice * static_cast<float>(i + 1), 3));
    }
    // The list is sized to its rows.
    EXPECT_FLOAT_EQ(window.Screen.Destination->rectTransform().sizeDelta().y,
                    static_cast<float>(window.Screen.tokenObjects().size()) * Tokens::Popup_Tokens::RowHeight);
    EXPECT_FALSE(Popup().IsShown());
}

TEST_F(ResearchScreenTest, AStartWithoutTheCashDoesNothing) {
    // One unit short, 90044, to hit the boundary: the exact price must be enough and anything
    // below it must not.
    GiveCash(FirstResearchPrice - 1);
    Show(window.Window);
    const Tokens::TokenSubobject& cell = Row(0).tokens[0];
    EXPECT_FALSE(cell.StartUpgradeButton->interactable());
    // The tap lands on the disabled button, which shows that it has no effect and doesn't merely
    // look disabled.
    TapOn(cell.StartUpgradeButton->gameObject());
    EXPECT_FALSE(Research().IsAnyUpgraded());
    EXPECT_EQ(account->Cash(), FirstResearchPrice - 1);

    GiveCash(FirstResearchPrice);
    Frame();
    EXPECT_TRUE(cell.StartUpgradeButton->interactable());
}

TEST_F(ResearchScreenTest, AStartChargesWhatTheButtonShowsAndCountsDown) {
    StartFirstResearch();
    EXPECT_EQ(account->Cash(), 0);
    ASSERT_TRUE(Popup().IsShown());
    EXPECT_TRUE(Popup().Overlay->activeSelf());
    EXPECT_EQ(Popup().Title->text(), "Lace Stand Research...");
    EXPECT_EQ(Popup().MissingTime->text(), "0h 30m 00s");
    EXPECT_EQ(Popup().LeftToken->sprite(), window.Screen.Tokens[0]);
    EXPECT_EQ(Popup().RightToken->sprite(), window.Screen.Tokens[0]);

    // 605 of 1800 seconds pass and 1195 are left, which is 19m 55s. An advert would take off half,
    // about 597 seconds, shown as 9 whole minutes, and the gold price counts the 19 whole minutes.
    AdvanceClock(10 * 60 + 5);
    Frame();
    EXPECT_EQ(Popup().MissingTime->text(), "0h 19m 55s");
    EXPECT_NEAR(Popup().Fillbar->fillAmount(), 605.0f / 1800, 1e-5f);
    EXPECT_EQ(Popup().TimeAdCount->text(), "-0h 09m");
    EXPECT_EQ(Popup().GoldCount->text(), std::to_string(Tokens::ResearchPopup::GoldForMinutes(19)));
}

TEST_F(ResearchScreenTest, GoldSkipCompletesTheResearchAndReloadsTheRow) {
    StartFirstResearch();
    AdvanceClock(10 * 60);
    Frame();
    const float price = static_cast<float>(Popup().GetGold());
    ASSERT_GT(price, 0);
    // The price is read from the popup and added on top of what the account has, so the skip is
    // affordable whatever the starting gold.
    account->AddGold(price, Player::ItemType::Other, "test");
    const float gold = account->Gold();
    TapOn(Popup().GoldSkip->gameObject());

    EXPECT_EQ(Research().GetTokenLvl(First), 1);
    EXPECT_FALSE(Research().IsAnyUpgraded());
    EXPECT_EQ(account->Gold(), gold - price);
    EXPECT_FALSE(Popup().IsShown());
    // Level 1 turns from offered to reached: its indicator and full colour come on, its start
    // button goes, and the button of level 2 appears.
    const Tokens::TokenObject& row = Row(0);
    EXPECT_TRUE(row.tokens[0].ActiveIndicator->activeSelf());
    EXPECT_EQ(row.tokens[0].Overlay->color(), Engine::Color::white());
    EXPECT_FALSE(row.tokens[0].StartUpgradeButton->gameObject().activeSelf());
    EXPECT_TRUE(row.tokens[1].StartUpgradeButton->gameObject().activeSelf());
}

TEST_F(ResearchScreenTest, UnderAMinuteTheSkipIsFree) {
    StartFirstResearch();
    // 59 seconds are left, which is zero whole minutes, and zero minutes cost zero gold.
    AdvanceClock(30 * 60 - 59);
    Frame();
    EXPECT_EQ(Popup().GoldCount->text(), "Free");
    const float gold = account->Gold();
    TapOn(Popup().GoldSkip->gameObject());
    EXPECT_EQ(Research().GetTokenLvl(First), 1);
    EXPECT_EQ(account->Gold(), gold);
}

TEST_F(ResearchScreenTest, TooLittleGoldSkipsNothing) {
    StartFirstResearch();
    // Takes exactly the whole balance, so the later check for 0 also shows that the refused tap
    // didn't push the gold below zero.
    account->SubstractGold(account->Gold(), Player::ItemType::Other, "test");
    Frame();
    EXPECT_FALSE(Popup().GoldSkip->interactable());
    TapOn(Popup().GoldSkip->gameObject());
    EXPECT_TRUE(Research().IsAnyUpgraded());
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_EQ(account->Gold(), 0);
}

TEST_F(ResearchScreenTest, WithoutAnAdvertTheAdSkipDoesNothing) {
    StartFirstResearch();
    // A watched advert moves the end time forward, so an unchanged end time proves that the tap
    // did nothing.
    const std::int32_t end = Research().GetTimestampForUpgrade(First);
    EXPECT_FALSE(Popup().AdSkip->interactable());
    TapOn(Popup().AdSkip->gameObject());
    EXPECT_EQ(Research().GetTimestampForUpgrade(First), end);
}

TEST_F(ResearchScreenTest, AWatchedAdvertHalvesWhatIsLeft) {
    // The last upgrade's first level takes 1800 + 900 × 13 = 13500 seconds.
    const std::string last = Shop::UpgradeManagement::Instance().GetElements().back().CodeName;
    GiveCash(Research().GetCostForToken(last));
    // Started on the manager before the window is shown, so the popup has to find the running
    // research by itself when it opens.
    Research().StartUpgrade(last);
    Show(window.Window);
    ASSERT_TRUE(Popup().IsShown()); // opened while a research runs
    // Leaves 7201 seconds, an odd number on purpose: half of it is rounded down to 3600.
    AdvanceClock(13500 - (2 * 3600 + 1));
    Frame();
    EXPECT_EQ(Popup().MissingTime->text(), "2h 00m 01s");

    // No advert is available in the tests, so the callback that follows a watched one is called
    // directly. Manager and popup each hold an end time, and both must move to the new one.
    Popup().OnAdWatched();
    EXPECT_EQ(Research().GetTimestampForUpgrade(last), Now() + 3600);
    EXPECT_EQ(Popup().TimestampEnd(), Now() + 3600);
    EXPECT_EQ(Popup().MissingTime->text(), "1h 00m 00s");
}

TEST_F(ResearchScreenTest, CompletionByTimeHidesThePopupAndReloads) {
    StartFirstResearch();
    // No frame runs between the clock and the check, so it is the manager that notices the end and
    // the popup has to react to it.
    AdvanceClock(30 * 60);
    Research().CheckUpgrades(); // what the main scene does every frame
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_TRUE(Row(0).tokens[0].ActiveIndicator->activeSelf());
}

TEST_F(ResearchScreenTest, AnOverdueEndSeenByThePopupIsFixed) {
    Tapstride::Testing::LogCapture log;
    StartFirstResearch();
    Research().CheckUpgrades();
    // One second past the end, and this time a frame runs without the manager's check, so the
    // popup is the first to see the overdue research and must get it completed.
    AdvanceClock(30 * 60 + 1);
    Frame();
    EXPECT_TRUE(log.Contains("Problem with time: fixed"));
    EXPECT_EQ(Research().GetTokenLvl(First), 1);
    EXPECT_FALSE(Popup().IsShown());
}

TEST_F(ResearchScreenTest, AtTheLastLevelNoStartIsOfferedAndTheBarIsFull) {
    for (int level = 0; level < TokensManagement::MaxLevel; ++level) {
        // The cost is asked for in each round because it rises with the level. SkipToken then
        // finishes the research without moving the clock.
        GiveCash(Research().GetCostForToken(First));
        Research().StartUpgrade(First);
        Research().CheckUpgrades();
        Research().SkipToken();
    }
    Show(window.Window);
    const Tokens::TokenObject& row = Row(0);
    EXPECT_EQ(row.FillbarProgress->fillAmount(), 1);
    for (const Tokens::TokenSubobject& cell : row.tokens) {
        EXPECT_FALSE(cell.StartUpgradeButton->gameObject().activeSelf());
        EXPECT_TRUE(cell.ActiveIndicator->activeSelf());
    }
}

TEST(ResearchSkipPrice, FollowsTheMinutesLeft) {
    // The price per minute falls as the time grows: 10 minutes cost 20, or 2 each, while 480 cost
    // 522, about 1.09 each. Doubling 60 minutes to 120 raises the price from 86 to 156, not to
    // 172.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 4}, {10, 20}, {30, 48}, {60, 86}, {120, 156}, {480, 522}};
    for (auto [minutes, gold] : cases)
        EXPECT_EQ(Tokens::ResearchPopup::GoldForMinutes(minutes), gold) << minutes << " minutes";
}

} // namespace
} // namespace Quorlan::Tapstride::Screens::Testing
