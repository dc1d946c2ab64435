/*
 * Drives the two boost windows and the header's countdown sign, then reads the outcome from the
 * account, the settings, the window stack and the fake ad network. A helper builds a window
 * inactive and fills in its fields; the test opens it and calls Income1x, Income2x or Income5x
 * directly, as a click would. Income rate, bonus and the boost's end time reach the popups through
 * the settings singleton, so they are written before the choice is made. An advert choice needs a
 * loaded advert first, then time for it to be shown, then the network's callbacks and a frame
 * before the payout can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/Settings.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerAccount.h"
#include "rewards/BoostTimeLeft.h"
#include "rewards/Popup_BoostAccount.h"
#include "rewards/Popup_BoostTime.h"
#include "rewards/Popup_Reward.h"
#include "support/GameAdsFixture.h"
#include "support/LogCapture.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Popups::Popup_BoostAccount;
using Rewards = Popup_BoostAccount::Rewards;

/// The two boost windows on a real window stack, with the account, the ads facade on the fake network and
/// the reward display whose icons they send away when they close.
class BoostPopupsTest : public GameAdsFixture {
protected:
    // Builds the objects every test here shares. The reward display is added to an inactive
    // holder, so its icons and intervals are in place before activation starts it. Gold is written
    // to both the setting and the account, which gives every test the same 50 to start from.
    BoostPopupsTest() {
        account = &Create("Account").AddComponent<Player::PlayerAccount>();
        windows = &Create("Managers").AddComponent<Helpers::UI::UIManager>();
        boostScreen = &UIElement("BoostWindow", {0, 0, 640, 960});
        // Starts hidden, so a test that finds it shown knows the popup opened it.
        boostScreen->SetActive(false);
        cashIcon = &UIElement("CashIcon", {0, 0, 10, 10});
        timeIcon = &UIElement("TimeIcon", {0, 0, 10, 10});
        Engine::GameObject& holder = Create("Rewards");
        holder.SetActive(false);
        display = &holder.AddComponent<Popups::Popup_Reward>();
        display->BoostCashIcon = cashIcon;
        display->BoostTimeIcon = timeIcon;
        // The first number is the wait before the icon's first appearance, the second the wait
        // after the offer has been used or closed. One second against thirty makes the two easy to
        // tell apart in a test.
        display->IntervalCash = {1, 30};
        display->IntervalTime = {1, 40};
        holder.SetActive(true);
        StartUnits();
        settings.setValue("player_gold", 50.0f);
        account->Gold(50);
    }

    // The button becomes a child of the window, so it is shown and hidden together with it.
    Engine::Button& ButtonUnder(Engine::GameObject& window, const std::string& name) {
        return UIElement(name, {0, 0, 100, 40}, &window).AddComponent<Engine::Button>();
    }

    // Returns a window that is wired but not yet open; the test calls Open itself. With a single
    // offer in the list the draw has only one possible result, which is how most tests fix the
    // reward they check. An empty list is accepted too and makes Open return false.
    Popup_BoostAccount& AccountBoost(std::vector<Popup_BoostAccount::RewardType> offers) {
        Engine::GameObject& window = UIElement("BoostAccount", {0, 0, 640, 960});
        // Inactive before the component is added, so nothing in the popup starts while its
        // buttons, cost and offers are still unset.
        window.SetActive(false);
        auto& popup = window.AddComponent<Popup_BoostAccount>();
        popup.Reward = &UIElement("Reward", {0, 0, 100, 20}, &window).AddComponent<Engine::Text>();
        popup.Get1xButton = &ButtonUnder(window, "Get1x");
        popup.Get2xButton = &ButtonUnder(window, "Get2x");
        popup.Get5xButton = &ButtonUnder(window, "Get5x");
        // Against the 50 gold of the fixture this leaves the gold choice affordable; tests of the
        // opposite case lower the account to 9.
        popup.Cost = 10;
        popup.BoostWindow = boostScreen;
        popup.Windows = windows;
        popup.RewardsList = std::move(offers);
        return popup;
    }

    // The counterpart of AccountBoost for the window that sells time. It has no offer list: each
    // choice starts the same 600 seconds, paid for with an advert or with 10 gold.
    Popup_BoostTime& TimeBoost() {
        Engine::GameObject& window = UIElement("BoostTime", {0, 0, 640, 960});
        window.SetActive(false);
        auto& popup = window.AddComponent<Popup_BoostTime>();
        popup.DoubleTimeWatchAd = &ButtonUnder(window, "WatchAd");
        popup.DoubleTimeGold = &ButtonUnder(window, "Gold");
        popup.Duration = 600;
        popup.Cost = 10;
        popup.BoostWindow = boostScreen;
        popup.Windows = windows;
        return popup;
    }

    [[nodiscard]] bool Shown(const Engine::GameObject& window) const { return window.activeSelf(); }
    // Adds both experience counters, so a check on the difference holds whichever of the two the
    // reward is credited to.
    [[nodiscard]] float ExperienceHeld() const { return account->GetExperience() + account->GetBonusExperience(); }

    Config::Settings& settings = Config::Settings::Instance();
    Player::PlayerAccount* account = nullptr;
    Helpers::UI::UIManager* windows = nullptr;
    Engine::GameObject* boostScreen = nullptr;
    Engine::GameObject* cashIcon = nullptr;
    Engine::GameObject* timeIcon = nullptr;
    Popups::Popup_Reward* display = nullptr;
};

// The three ways to take an offer: Once calls Income1x and pays the plain amount, Advert calls
// Income2x and pays double, Gold calls Income5x and pays five times for the popup's cost.
enum class Choice { Once, Advert, Gold };

// Runs each row through a fresh window and compares all four balances, so a reward credited to the
// wrong balance fails as surely as a wrong amount. The account lives through the whole loop, which
// is why only differences are compared.
TEST_F(BoostPopupsTest, EachKindOfRewardPaysItsAmountForEachChoice) {
    // The last four fields are the expected changes in the balances, not totals. The gold change
    // includes the price of the gold choice.
    struct Case {
        Rewards type;
        int count;
        Choice choice;
        float perSecond;
        float bonus;
        double cash;
        float gold;
        float boxes;
        float experience;
    };
    // The gold rows combine the factor of five with the cost of 10. Two lots of 1000 taps give 2 ×
    // 5 × 0.1 × 1000 × 2 × 1.5 = 3000 cash and 10 gold less; 3 gold become 15, a net gain of 5; 4
    // experience become 20. An advert turns 3 gold into 6 at no cost.
    const Case cases[] = {
        // 5 minutes of income doubled by an advert at 10 a second and a bonus of 1.5: 10 × 10 × 60 × 1.5.
        {Rewards::MINUTES, 5, Choice::Advert, 10, 1.5f, 9000, 0, 0, 0},
        // The value of 1000 taps taken as it is at 2 a second: 1 × 0.1 × 1000 × 2.
        {Rewards::CLICK_1000, 1, Choice::Once, 2, 1, 200, 0, 0, 0},
        {Rewards::CLICK_1000, 2, Choice::Gold, 2, 1.5f, 3000, -10, 0, 0},
        {Rewards::GOLD, 3, Choice::Gold, 1, 1, 0, 15 - 10, 0, 0},
        {Rewards::GOLD, 3, Choice::Advert, 1, 1, 0, 6, 0, 0},
        {Rewards::BOXES, 2, Choice::Once, 1, 1, 0, 0, 2, 0},
        {Rewards::EXP, 4, Choice::Gold, 1, 1, 0, -10, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Popup_BoostAccount::NameOf(c.type)) + " x" + std::to_string(c.count));
        settings.setValue("dollars_per_second", c.perSecond);
        settings.setValue("accessories_bonus", c.bonus);
        Popup_BoostAccount& popup = AccountBoost({{c.type, nullptr, c.count, ""}});
        // Needed in each pass, because the end of the loop takes the loaded advert away again.
        // Without one the advert choice would do nothing.
        LoadRewarded();
        ASSERT_TRUE(popup.Open());
        EXPECT_EQ(popup.Reward->text(), "Earn " + std::to_string(c.count) + " Extra");
        // Read after Open and before the choice, so the differences below hold only what the
        // choice itself did.
        const double cash = account->Cash();
        const float gold = account->Gold();
        const float boxes = account->Boxes();
        const float experience = ExperienceHeld();
        switch (c.choice) {
        case Choice::Once: popup.Income1x(); break;
        case Choice::Gold: popup.Income5x(); break;
        case Choice::Advert: {
            // The network's counter runs on across the rows: the second advert row starts with one
            // showing already counted, so the check is relative.
            const int shows = Network().RewardedShows();
            popup.Income2x();
            // The showing follows the click after a short delay, so time has to pass before the
            // counter moves.
            Seconds(0.25);
            ASSERT_EQ(Network().RewardedShows(), shows + 1);
            // The reward callback comes before the closing one, as for an advert watched to its
            // end. The frame after them lets the result reach the popup before the balances are
            // compared.
            Network().DeliverRewarded();
            Network().DeliverRewardedClosed();
            Frame();
            break;
        }
        }
        EXPECT_DOUBLE_EQ(account->Cash() - cash, c.cash);
        EXPECT_FLOAT_EQ(account->Gold() - gold, c.gold);
        EXPECT_FLOAT_EQ(account->Boxes() - boxes, c.boxes);
        EXPECT_FLOAT_EQ(ExperienceHeld() - experience, c.experience);
        // The window does not have to vanish in the same call as the choice; a quarter of a second
        // is allowed for it.
        Seconds(0.25);
        EXPECT_FALSE(Shown(popup.gameObject())) << "a choice closes the window";
        EXPECT_EQ(windows->ScreenCount(), 0u);
        // Clears the advert and the window, so the next row starts with neither left over from
        // this one.
        Network().RewardedLoaded(false);
        Engine::Destroy(popup.gameObject());
        Frame();
    }
    const std::vector<std::string> events = DesignEvents();
    // The event carries the count of the offer as drawn, 5, and not the 10 minutes that were paid
    // after doubling.
    EXPECT_NE(std::find(events.begin(), events.end(), "Reward AD BoostAccount TypeMINUTES Count 5"), events.end());
}

// The account doubles cash while a time boost runs, so the amount the popup works out and the
// amount credited differ. The announcement has to show the credited one: $400, not $200, for the
// first row.
TEST_F(BoostPopupsTest, CashTakenDuringATimeBoostIsAnnouncedAsCreditedDoubled) {
    // The fixture leaves the announcement's parts unset. They are attached here because this test
    // reads the announced text.
    Engine::GameObject& announcement = UIElement("RewardPopup", {0, 0, 100, 100});
    display->RewardPopup = &announcement;
    display->RewardCount = &UIElement("Count", {0, 0, 100, 20}, &announcement).AddComponent<Engine::Text>();
    settings.setValue("dollars_per_second", 2.0f);
    settings.setValue("accessories_bonus", 1.0f);
    // The setting holds the second at which the boost ends. Ten minutes ahead keeps it running
    // through both rows, which pass about three seconds each.
    settings.setValue("gold_multiplier_time", Now() + 600);
    struct Case {
        Rewards type;
        int count;
        double credited;
        const char* announced;
    };
    // 1000 taps at 2 a second make 200, five minutes 600: both doubled while the boost runs.
    const Case cases[] = {{Rewards::CLICK_1000, 1, 400, "$400 "}, {Rewards::MINUTES, 5, 1200, "$1.200K"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Popup_BoostAccount::NameOf(c.type));
        Popup_BoostAccount& popup = AccountBoost({{c.type, nullptr, c.count, ""}});
        ASSERT_TRUE(popup.Open());
        const double cash = account->Cash();
        popup.Income1x();
        EXPECT_DOUBLE_EQ(account->Cash() - cash, c.credited);
        EXPECT_EQ(display->RewardCount->text(), c.announced);
        Seconds(3);
        Engine::Destroy(popup.gameObject());
        Frame();
    }
}

// Covers repeated clicks in the time between the choice and the window's closing, and one more
// after it has closed. Only the first may count.
TEST_F(BoostPopupsTest, TakenOnceTheOfferIsSpentAndTheWindowGoes) {
    Popup_BoostAccount& popup = AccountBoost({{Rewards::GOLD, nullptr, 3, ""}});
    ASSERT_TRUE(popup.Open());
    const float gold = account->Gold();
    popup.Income1x();
    popup.Income1x();
    // If the offer were still open, this call would add 15 gold and take 10; the balance must stay
    // at the 3 gained by the first call.
    popup.Income5x();
    EXPECT_FLOAT_EQ(account->Gold(), gold + 3) << "paid once, nothing taken";
    EXPECT_FALSE(popup.Get1xButton->interactable());
    Seconds(0.25);
    EXPECT_FALSE(Shown(popup.gameObject()));
    popup.Income1x();
    EXPECT_FLOAT_EQ(account->Gold(), gold + 3);
}

// Walks one window through the ways an advert can fail to pay: none loaded, lost after the click,
// and closed early. The order matters, because the window must survive the first two for the third
// to be tried on it.
TEST_F(BoostPopupsTest, TheAdvertOfferPaysOnlyForAWatchedAdvert) {
    Popup_BoostAccount& popup = AccountBoost({{Rewards::BOXES, nullptr, 2, ""}});
    Network().RewardedLoaded(false);
    ASSERT_TRUE(popup.Open());
    const float boxes = account->Boxes();
    EXPECT_FALSE(popup.Get2xButton->interactable()) << "no advert loaded";
    // Calls the handler although the button is disabled, so the popup's own check is tested and
    // not just the button's state.
    popup.Income2x();
    Seconds(0.25);
    EXPECT_EQ(Network().RewardedShows(), 0);
    EXPECT_FLOAT_EQ(account->Boxes(), boxes) << "a click without an advert pays nothing";
    EXPECT_TRUE(Shown(popup.gameObject()));

    LoadRewarded();
    EXPECT_TRUE(popup.Get2xButton->interactable()) << "an advert that loads opens the offer";
    // The advert goes between the click and the showing: nothing escapes, the offers stand again.
    popup.Income2x();
    // The advert is withdrawn inside the delay between click and showing, after the popup has
    // already accepted the click.
    Network().RewardedLoaded(false);
    EXPECT_NO_THROW(Seconds(0.25));
    EXPECT_TRUE(popup.Offering());
    EXPECT_TRUE(popup.Get5xButton->interactable());

    // Closed before its end: nothing paid, and the window closes all the same.
    LoadRewarded();
    popup.Income2x();
    Seconds(0.25);
    // The total is 1, which also shows that neither of the two earlier attempts reached the
    // network.
    ASSERT_EQ(Network().RewardedShows(), 1);
    // Only the closing callback is delivered. Without the reward callback before it, the advert
    // counts as not watched.
    Network().DeliverRewardedClosed();
    Frame();
    EXPECT_FLOAT_EQ(account->Boxes(), boxes);
    EXPECT_FALSE(Shown(popup.gameObject()));
}

// With 9 gold against a cost of 10, the purchase is refused one short of the price. The popup then
// closes itself and puts the boost screen in its place on the window stack.
TEST_F(BoostPopupsTest, ShortOfGoldNothingIsPaidOrTakenAndTheBoostScreenOpens) {
    Popup_BoostAccount& popup = AccountBoost({{Rewards::GOLD, nullptr, 3, ""}});
    account->Gold(9);
    ASSERT_TRUE(popup.Open());
    popup.Income5x();
    EXPECT_FLOAT_EQ(account->Gold(), 9);
    EXPECT_TRUE(Shown(*boostScreen));
    EXPECT_EQ(windows->CurrentScreen(), boostScreen);
    EXPECT_FALSE(windows->IsOpen(popup.gameObject())) << "the window gives way to the boost screen";
    // Closing the window restarts the cash icon's countdown even though nothing was bought, so the
    // icon is hidden and the full second interval of 30 lies ahead.
    EXPECT_FALSE(cashIcon->activeSelf());
    EXPECT_FLOAT_EQ(display->ActualIntervalCash(), 30);
}

// The first half shows that the random index can reach every entry, the last included; the second
// shows that a window with no offers refuses to open and that its handlers do nothing.
TEST_F(BoostPopupsTest, TheDrawCoversTheWholeListAndAnEmptyListOffersNothing) {
    Popup_BoostAccount& popup = AccountBoost(
        {{Rewards::GOLD, nullptr, 1, ""}, {Rewards::BOXES, nullptr, 1, ""}, {Rewards::EXP, nullptr, 1, ""}});
    // A fixed seed makes the sixty draws the same on every run, so the test cannot fail by chance.
    Engine::Random::InitState(7);
    std::set<Rewards> drawn;
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(popup.Open());
        drawn.insert(popup.ActualReward()->type);
        // Each Open draws a reward, so the window has to be closed before the next draw.
        popup.Close();
    }
    EXPECT_EQ(drawn, (std::set<Rewards>{Rewards::GOLD, Rewards::BOXES, Rewards::EXP})) << "the last entry too";

    Popup_BoostAccount& empty = AccountBoost({});
    LogCapture log;
    EXPECT_FALSE(empty.Open());
    EXPECT_FALSE(empty.Open());
    // Two failed openings leave one error in the log: the complaint is made once, not at each
    // attempt.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(windows->ScreenCount(), 0u);
    const float gold = account->Gold();
    // With nothing drawn there is no actual reward to pay, so both calls must return without
    // touching the account.
    empty.Income1x();
    empty.AddReward(5);
    EXPECT_FLOAT_EQ(account->Gold(), gold);
}

// The times straddle the two intervals of 1 and 30 seconds: 1.1 seconds bring the icon up, 29
// seconds after closing it is still hidden, and at 30.1 it is back.
TEST_F(BoostPopupsTest, ClosingWithoutTakingAnythingStillRestartsTheCashIconsCountdown) {
    Popup_BoostAccount& popup = AccountBoost({{Rewards::GOLD, nullptr, 3, ""}});
    Seconds(1.1);
    ASSERT_TRUE(cashIcon->activeSelf());
    ASSERT_TRUE(popup.Open());
    windows->GoBack(); // its close button, or a tap beside it
    EXPECT_FALSE(cashIcon->activeSelf());
    EXPECT_FLOAT_EQ(display->ActualIntervalCash(), 30);
    Seconds(29);
    EXPECT_FALSE(cashIcon->activeSelf());
    Seconds(1.1);
    EXPECT_TRUE(cashIcon->activeSelf());
}

// Uses one window for three purchases in a row: with gold, by advert, and short of gold. The end
// time is set back to zero before the second and third, so any boost found afterwards was started
// by that choice.
TEST_F(BoostPopupsTest, TheTimeBoostStartsFromNowAndSendsItsIconAway) {
    Popup_BoostTime& popup = TimeBoost();
    // 100 seconds of an earlier boost remain: taking another starts it from now, not from its end.
    settings.setValue("gold_multiplier_time", Now() + 100);
    ASSERT_TRUE(popup.Open());
    EXPECT_TRUE(popup.DoubleTimeGold->interactable());
    popup.Income5x();
    EXPECT_EQ(settings.getInt("gold_multiplier_time"), Now() + 600);
    // The 50 gold of the fixture less the cost of 10.
    EXPECT_FLOAT_EQ(account->Gold(), 40);
    Seconds(0.25);
    EXPECT_FALSE(Shown(popup.gameObject()));
    // The second interval is 40 and at most a quarter of a second has run since the window closed,
    // so the countdown must still be above 39.
    EXPECT_GT(display->ActualIntervalTime(), 39) << "restarted when the window closed";
    EXPECT_FALSE(timeIcon->activeSelf());

    // Watched by advert: the boost starts only once the advert has run to its end.
    settings.setValue("gold_multiplier_time", 0);
    LoadRewarded();
    ASSERT_TRUE(popup.Open());
    popup.Income2x();
    Seconds(0.25);
    // The advert is on screen by now but its reward has not been delivered, so the boost must not
    // have started.
    EXPECT_EQ(settings.getInt("gold_multiplier_time"), 0);
    Network().DeliverRewarded();
    Network().DeliverRewardedClosed();
    Frame();
    EXPECT_EQ(settings.getInt("gold_multiplier_time"), Now() + 600);
    EXPECT_FALSE(Shown(popup.gameObject()));

    // Short of gold the gold choice is off; forced anyway it takes nothing and opens the boost screen.
    settings.setValue("gold_multiplier_time", 0);
    account->Gold(9);
    ASSERT_TRUE(popup.Open());
    EXPECT_FALSE(popup.DoubleTimeGold->interactable());
    popup.Income5x();
    EXPECT_FLOAT_EQ(account->Gold(), 9);
    EXPECT_EQ(settings.getInt("gold_multiplier_time"), 0);
    EXPECT_EQ(windows->CurrentScreen(), boostScreen);
}

using BoostTimeLeftTest = GameFixture;

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. The sign shows hours only when there are some:
// with 59 seconds left it reads 00:59.
TEST_F(BoostTimeLeftTest, TheHeaderSignCountsTheBoostDownWithItsHours) {
    Config::Settings::Instance().setValue("gold_multiplier_time", Now() + 3725);
    Engine::GameObject& sign = UIElement("Cash2X", {0, 0, 150, 34});
    sign.SetActive(false);
    auto& left = sign.AddComponent<Popups::BoostTimeLeft>();
    left.Text = &UIElement("Left", {0, 0, 76, 30}, &sign).AddComponent<Engine::Text>();
    // Activation alone writes the text: the check below runs without a frame in between, so the
    // sign never appears with an old value.
    sign.SetActive(true);
    EXPECT_EQ(left.Text->text(), "1:02:05");
    AdvanceClock(3725 - 59);
    Frame();
    EXPECT_EQ(left.Text->text(), "00:59");
    // Goes 61 seconds past the end of the boost, where the remaining time would be negative.
    AdvanceClock(120);
    Frame();
    EXPECT_EQ(left.Text->text(), "00:00") << "never below nothing, for the frame before the account hides it";
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
