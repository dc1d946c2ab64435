// Gold bars and boxes: adding and spending, what analytics learn, and the counters that catch up with
// the balance over a few frames.
#include <gtest/gtest.h>

#include <functional>

#include "player/AccountFixture.h"

namespace Quorlan::Tapstride::Player::Testing {
namespace {

using Platform::ResourceFlow;
using CurrencyTest = AccountFixture;

TEST_F(CurrencyTest, AddedGoldIsOwnedAtOnceWhileItsCounterCatchesUpWithinAFrame) {
    PlayerAccount& account = MakeAccount(); // 50 gold bars to start with

    // Analytics knows gold bars as "Gems", and the item type and id are passed through to the
    // record.
    account.AddGold(5, ItemType::Reward, "daily_reward");

    EXPECT_EQ(account.Gold(), 55);
    EXPECT_EQ(settings.getFloat("player_gold"), 55);
    // The text shows the displayed amount, which moves only when a frame runs; the balance and the
    // saved value are already at 55.
    EXPECT_EQ(account.GoldText->text(), "50");
    EXPECT_EQ(changes, (std::vector<Change>{{VariableType::Gold, 5, 55}}));
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<nlohmann::json>{Resource(ResourceFlow::Source, "Gems", 5, "Reward", "daily_reward")}));

    // A gap as small as 5 closes within one frame, whereas the gap of 1000 in the next test takes
    // several.
    Frame();
    EXPECT_EQ(account.GoldText->text(), "55");
}

TEST_F(CurrencyTest, ALargeDifferenceCountsAtTwiceItsSizePerSecond) {
    PlayerAccount& account = MakeAccount();
    account.AddBoxes(1000, ItemType::Minigames, "roulette"); // 5 boxes to start with

    Frame(0.1); // 1000 × 2 × 0.1 = 200 boxes this frame
    // The 5 boxes already shown plus the 200 of this frame.
    EXPECT_EQ(account.GetDisplayedBoxes(), 205);
    EXPECT_EQ(account.BoxText->text(), "205");

    // 20 seconds are plenty for the counter to arrive. It has to stop exactly on the balance,
    // without overshooting or hovering near it.
    Frames(200, 0.1);
    EXPECT_EQ(account.BoxText->text(), "1005");
    EXPECT_EQ(account.GetDisplayedBoxes(), account.Boxes());
}

TEST_F(CurrencyTest, SpendingCountsTheRoundedAmountAsLifetimeSpendingAndCountsTheDisplayDown) {
    struct Case {
        float count;
        float counted; // halves to the even neighbour
    };
    // Only the lifetime total is rounded. The balance pays the exact amount and goes from 50 to
    // 47.5, 44 and then 42.8, while the total grows by 2, 4 and 1.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {1.2f, 1}};
    PlayerAccount& account = MakeAccount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const float gold = account.Gold();
        const float spentBefore = settings.getFloat("total_spendgold");
        // Both records are emptied in each round because the expectations below compare whole
        // lists.
        changes.clear();
        Fakes().Analytics->Clear();

        account.SubstractGold(c.count, ItemType::Shoes, "street_camo");

        EXPECT_EQ(account.Gold(), gold - c.count);
        EXPECT_EQ(settings.getFloat("player_gold"), gold - c.count);
        EXPECT_EQ(settings.getFloat("total_spendgold"), spentBefore + c.counted);
        // The display still shows the old amount until the next frame, so a drop is counted down
        // just as a gain is counted up.
        EXPECT_EQ(account.GetDisplayedGold(), gold);
        // Listeners get a spent amount as a negative change, while the analytics record below
        // holds it as a positive amount marked as a sink.
        EXPECT_EQ(changes, (std::vector<Change>{{VariableType::Gold, -c.count, gold - c.count}}));
        EXPECT_EQ(AnalyticsEvents(),
                  (std::vector<nlohmann::json>{Resource(ResourceFlow::Sink, "Gems", c.count, "Shoes", "street_camo")}));
        Frame();
        EXPECT_EQ(account.GetDisplayedGold(), account.Gold());
    }
}

TEST_F(CurrencyTest, BoxesAreSpentInTheirOwnCurrencyAndTotal) {
    PlayerAccount& account = MakeAccount();

    account.SubstractBoxes(3, ItemType::SkinPack, "neon");

    EXPECT_EQ(account.Boxes(), 2);
    EXPECT_EQ(settings.getFloat("player_boxes"), 2);
    EXPECT_EQ(settings.getFloat("total_spendboxes"), 3);
    // Gold and boxes keep separate totals, so spending boxes must leave the gold total alone.
    EXPECT_EQ(settings.getFloat("total_spendgold"), 0);
    EXPECT_EQ(changes, (std::vector<Change>{{VariableType::Boxes, -3, 2}}));
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<nlohmann::json>{Resource(ResourceFlow::Sink, "Boxes", 3, "SkinPack", "neon")}));
    Frame();
    EXPECT_EQ(account.BoxText->text(), "2");
}

TEST_F(CurrencyTest, CountsOfZeroOrLessChangeNothing) {
    using Operation = void (PlayerAccount::*)(float, ItemType, std::string_view);
    // The four operations share one signature, so a table of member pointers can run them all
    // through the same counts. A negative count must not turn adding into spending, or the other
    // way round.
    const Operation operations[] = {&PlayerAccount::AddGold, &PlayerAccount::AddBoxes, &PlayerAccount::SubstractGold,
                                    &PlayerAccount::SubstractBoxes};
    PlayerAccount& account = MakeAccount();
    for (Operation operation : operations)
        for (float count : {0.0f, -4.0f})
            (account.*operation)(count, ItemType::Other, "nothing");

    // 50 and 5 are the starting balances, unchanged after all eight calls.
    EXPECT_EQ(account.Gold(), 50);
    EXPECT_EQ(account.Boxes(), 5);
    EXPECT_EQ(account.GetDisplayedGold(), 50);
    EXPECT_EQ(settings.getFloat("total_spendgold"), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(CurrencyTest, SpendingMoreThanTheBalanceIsTheCallersToPrevent) {
    PlayerAccount& account = MakeAccount();
    // There is no check against the balance: 50 - 80 leaves -30. A caller has to compare the price
    // with the balance first.
    account.SubstractGold(80, ItemType::Other, "SkipToken");
    EXPECT_EQ(account.Gold(), -30);
}

} // namespace
} // namespace Quorlan::Tapstride::Player::Testing
