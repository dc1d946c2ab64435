/*
 * Follows a free reward button through its two states: free, with a long cooldown, and payable by
 * advert, with a short one. The time of the free claim is kept in the settings under the button's
 * ConVar, which is how the cooldown survives a restart. The state, texts and clickability are
 * brought up to date by a frame, so the tests run one after changing the clock or the adverts.
 * GetReward is called directly, as a click would, and the amounts paid are read from the account
 * and from the captured announcements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerAccount.h"
#include "rewards/FreeReward.h"
#include "support/GameAdsFixture.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Popups::FreeReward;

class FreeRewardTest : public GameAdsFixture {
protected:
    FreeRewardTest() {
        account = &Create("Account").AddComponent<Player::PlayerAccount>();
        StartUnits();
    }

    /// A gold button (or a box button) as the boost screen has it: 5 free every 4 hours, 2 for an advert
    /// with 5 minutes between adverts.
    FreeReward& MakeButton(FreeReward::RewardType type = FreeReward::RewardType::GOLD) {
        Engine::GameObject& object =
            UIElement(type == FreeReward::RewardType::GOLD ? "Gold" : "Boxes", {0, 0, 200, 80});
        // Kept inactive until the fields are filled, because activation runs the set-up that looks
        // up ConVar and publishes the interval.
        object.SetActive(false);
        object.AddComponent<Engine::Button>();
        auto& reward = object.AddComponent<FreeReward>();
        reward.Reward_Type = type;
        reward.ConVar = type == FreeReward::RewardType::GOLD ? "free_gold_taken" : "free_boxes_taken";
        reward.CountFree = 5;
        reward.CountAd = 2;
        reward.TimeFree = 14400;
        reward.TimeAd = 300;
        reward.Text = &UIElement("Label", {0, 0, 100, 20}, &object).AddComponent<Engine::Text>();
        reward.CountText = &UIElement("Count", {0, 0, 100, 20}, &object).AddComponent<Engine::Text>();
        // Collects the announced texts in place of a reward display, so a test can compare exactly
        // what was announced and how often.
        reward.Announce = [this](const Engine::Sprite*, std::string text) { announced.push_back(std::move(text)); };
        object.SetActive(true);
        return reward;
    }
    // Reads the button on the same object as the reward, which the reward switches on and off.
    [[nodiscard]] static bool Clickable(const FreeReward& reward) {
        return reward.GetComponent<Engine::Button>()->interactable();
    }

    Config::Settings& settings = Config::Settings::Instance();
    Player::PlayerAccount* account = nullptr;
    std::vector<std::string> announced;
};

// The claim time is unset at first, so the free claim is there from the first frame. Taking it
// stamps the current second and moves the button to the advert state until 14400 seconds have
// passed.
TEST_F(FreeRewardTest, TheFirstFreeClaimIsThereAtOnceAndTheNextAfterItsCooldownAcrossARestart) {
    FreeReward& gold = MakeButton();
    EXPECT_EQ(settings.getInt("interval_between_gold"), 14400) << "published for the pointer and the reminders";
    Frame();
    EXPECT_EQ(gold.ActualState(), FreeReward::State::FREE);
    EXPECT_EQ(gold.Text->text(), "Free");
    EXPECT_EQ(gold.CountText->text(), "5");

    const float before = account->Gold();
    gold.GetReward();
    EXPECT_FLOAT_EQ(account->Gold(), before + 5);
    EXPECT_EQ(announced, (std::vector<std::string>{"5"}));
    EXPECT_EQ(settings.getInt("free_gold_taken"), Now());
    Frame();
    EXPECT_EQ(gold.ActualState(), FreeReward::State::AD);
    EXPECT_EQ(gold.CountText->text(), "2");

    // A second click in the advert state without an advert pays nothing.
    Network().RewardedLoaded(false);
    Frame();
    EXPECT_FALSE(Clickable(gold));
    gold.GetReward();
    EXPECT_FLOAT_EQ(account->Gold(), before + 5);

    // The claim time is saved: a new launch 4 hours later offers the free claim again.
    settings.DumpConVars();
    Relaunch();
    // One second short of four hours still shows the advert state, and the next second frees the
    // claim: the cooldown ends at exactly 14400.
    AdvanceClock(14400 - 1);
    FreeReward& again = MakeButton();
    Frame();
    EXPECT_EQ(again.ActualState(), FreeReward::State::AD);
    AdvanceClock(1);
    Frame();
    EXPECT_EQ(again.ActualState(), FreeReward::State::FREE);
}

TEST_F(FreeRewardTest, TheAdvertOfferIsClickableOnlyWithAnAdvertAndPaysOnlyWhenWatched) {
    const std::int32_t claimed = Now();
    // Puts the button straight into the advert state without making a claim first.
    settings.setValue("free_boxes_taken", claimed); // just claimed
    FreeReward& boxes = MakeButton(FreeReward::RewardType::BOX);
    Network().RewardedLoaded(false);
    Frame();
    EXPECT_EQ(boxes.ActualState(), FreeReward::State::AD);
    EXPECT_FALSE(Clickable(boxes));
    EXPECT_NO_THROW(boxes.GetReward()) << "no advert loaded: nothing is asked of the network";
    EXPECT_EQ(Network().RewardedShows(), 0);

    LoadRewarded();
    EXPECT_TRUE(Clickable(boxes));
    EXPECT_EQ(boxes.Text->text(), "Watch ad");

    // Closed early: nothing paid, and the advert cooldown starts all the same.
    const float before = account->Boxes();
    boxes.GetReward();
    ASSERT_EQ(Network().RewardedShows(), 1);
    // The closing callback comes without a reward callback, which stands for an advert left before
    // its end.
    Network().DeliverRewardedClosed();
    Frame();
    EXPECT_FLOAT_EQ(account->Boxes(), before);
    EXPECT_FALSE(Clickable(boxes));
    EXPECT_EQ(boxes.Text->text(), "05:00");

    // Five minutes on an advert is there again; watched to the end it pays the advert amount.
    Seconds(300);
    // An advert is needed as well as the end of the cooldown. The free claim is still far off,
    // since only 300 of its 14400 seconds have passed.
    LoadRewarded();
    ASSERT_TRUE(Clickable(boxes));
    boxes.GetReward();
    Network().DeliverRewarded();
    Network().DeliverRewardedClosed();
    Frame();
    // Pays CountAd, which is 2, and not the 5 of a free claim.
    EXPECT_FLOAT_EQ(account->Boxes(), before + 2);
    EXPECT_EQ(announced, (std::vector<std::string>{"2"}));
    EXPECT_EQ(settings.getInt("free_boxes_taken"), claimed) << "an advert claim leaves the free claim time";
}

TEST_F(FreeRewardTest, TheCooldownLabelKeepsItsHours) {
    // Part seconds are rounded up, so 299.2 still reads 05:00 and the label does not reach zero
    // early. 5025 seconds are 3600 + 23 × 60 + 45, hence 1:23:45; hours appear from 3600 on.
    const std::pair<float, const char*> cases[] = {{300, "05:00"},    {299.2f, "05:00"}, {59, "00:59"}, {3599, "59:59"},
                                                   {3600, "1:00:00"}, {5025, "1:23:45"}, {0, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FreeReward::CooldownText(seconds), text) << seconds;
}

// The key is looked up when the object becomes active, so the log capture has to be in place
// before that.
TEST_F(FreeRewardTest, AKeyTheRegistryDoesNotKnowFailsTheSetUp) {
    Engine::GameObject& object = UIElement("Broken", {0, 0, 10, 10});
    object.SetActive(false);
    object.AddComponent<FreeReward>().ConVar = "free_nothing_taken";
    LogCapture log;
    object.SetActive(true);
    EXPECT_TRUE(log.Contains("Not found ConVar : free_nothing_taken"));
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
