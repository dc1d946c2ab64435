/*
 * Checks the reward display: the timing of the two boost icons, the pointer to free rewards, and
 * the announcement popup with its queue. Two kinds of time are in play: frames of a quarter second
 * drive the countdowns, while AdvanceClock moves the clock that the stored end times are compared
 * with. The settings act as signals too, since some changes to them hide an icon at once, without
 * a frame.
 */
#include <gtest/gtest.h>

#include "config/Settings.h"
#include "engine/ui/Text.h"
#include "rewards/Popup_Reward.h"
#include "support/GameFixture.h"
#include "ui/helpers/ShowAfterLvl.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Popups::Popup_Reward;

class PopupRewardTest : public GameFixture {
protected:
    // Both free rewards are stamped as just taken with a 600 second cooldown, so the pointer
    // starts with no reason to show. The holder stays inactive until all fields are set, because
    // activation starts the countdowns from them.
    PopupRewardTest() {
        Config::Settings& settings = Config::Settings::Instance();
        settings.setValue("interval_between_boxes", 600);
        settings.setValue("interval_between_gold", 600);
        settings.setValue("free_boxes_taken", Now());
        settings.setValue("free_gold_taken", Now());
        cashIcon = &UIElement("CashIcon", {0, 0, 10, 10});
        timeIcon = &UIElement("TimeIcon", {0, 0, 10, 10});
        pointer = &UIElement("Pointer", {0, 0, 10, 10});
        popup = &UIElement("RewardPopup", {0, 0, 100, 100});
        count = &UIElement("Count", {0, 0, 100, 20}, popup).AddComponent<Engine::Text>();
        cashIcon->SetActive(false);
        timeIcon->SetActive(false);
        Engine::GameObject& holder = Create("Rewards");
        holder.SetActive(false);
        display = &holder.AddComponent<Popup_Reward>();
        display->BoostCashIcon = cashIcon;
        display->BoostTimeIcon = timeIcon;
        display->IntervalCash = {10, 30};
        display->IntervalTime = {20, 30};
        display->Pointer = pointer;
        display->RewardPopup = popup;
        display->RewardCount = count;
        display->RewardDestroyTime = 2;
        holder.SetActive(true);
    }

    Engine::GameObject* cashIcon = nullptr;
    Engine::GameObject* timeIcon = nullptr;
    Engine::GameObject* pointer = nullptr;
    Engine::GameObject* popup = nullptr;
    Engine::Text* count = nullptr;
    Popup_Reward* display = nullptr;
};

// The first 42 frames are 10.5 seconds, past the cash icon's first interval of 10. Another 15
// seconds take the time icon past its 20, but it is held back until the running boost has ended.
TEST_F(PopupRewardTest, TheBoostIconsComeBackAtTheirIntervalsAndTheTimeBoostWaitsForARunningOneToEnd) {
    EXPECT_EQ(Popup_Reward::Instance(), display);
    // A time boost runs for another minute.
    Config::Settings::Instance().setValue("gold_multiplier_time", Now() + 60);
    Frames(10 * 4 + 2, 0.25);
    EXPECT_TRUE(cashIcon->activeSelf());
    EXPECT_FALSE(timeIcon->activeSelf());
    Frames(15 * 4, 0.25);
    EXPECT_FALSE(timeIcon->activeSelf()) << "not while the time boost runs";
    AdvanceClock(60);
    Frames(2, 0.25);
    EXPECT_TRUE(timeIcon->activeSelf());

    // The cash boost offer used: hidden, then back after its second interval.
    Config::Settings::Instance().setValue("take_boostaccount", true);
    EXPECT_FALSE(cashIcon->activeSelf());
    // After 29 seconds the icon is still hidden and after 31 it is back, either side of the second
    // interval of 30.
    Frames(29 * 4, 0.25);
    EXPECT_FALSE(cashIcon->activeSelf());
    Frames(2 * 4, 0.25);
    EXPECT_TRUE(cashIcon->activeSelf());
}

TEST_F(PopupRewardTest, ThePointerShowsWhileEitherFreeRewardCanBeCollected) {
    Frames(1);
    EXPECT_FALSE(pointer->activeSelf());
    // Exactly one cooldown ago, which is enough for the box to count as ready.
    Config::Settings::Instance().setValue("free_boxes_taken", Now() - 600);
    Frames(1);
    EXPECT_TRUE(pointer->activeSelf()) << "a free box is enough, with the gold still cooling down";
}

// Each ShowReward starts its own closing routine of 2 seconds. The second begins at 1 second and
// replaces the text, but the first routine still closes the popup, seen here at 2.25 seconds. The
// second routine reports its own closing at 3 seconds, so the count ends at 2.
TEST_F(PopupRewardTest, ARewardShowsItsTextAndGoesWhenTheFirstOfTwoDisplaysRunsOut) {
    int closed = 0;
    auto listening = display->OnRewardClosed.Subscribe([&closed] { ++closed; });
    display->ShowReward(nullptr, "$100");
    Frames(4, 0.25);
    display->ShowReward(nullptr, "5");
    EXPECT_EQ(count->text(), "5");
    EXPECT_TRUE(popup->activeSelf());
    Frames(5, 0.25);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(closed, 1);
    Frames(5, 0.25);
    EXPECT_EQ(closed, 2);
}

// ShowRewardNext waits for the current display to end. It is called at 1.5 seconds, takes over at
// 2 and stays until 4, its own full 2 seconds, although an older routine comes due at 3.
TEST_F(PopupRewardTest, ALateAnnouncementWaitsForTheOneOnDisplayAndThenStaysItsFullTime) {
    display->ShowReward(nullptr, "5");
    Frames(4, 0.25);
    display->ShowReward(nullptr, "3"); // replaces, with a second closing routine due at 3 s
    Frames(2, 0.25);
    display->ShowRewardNext(nullptr, "$18K");
    EXPECT_EQ(count->text(), "3") << "not over the one just made";
    Frames(2, 0.25); // 2 s: the first routine closes the display and the waiting one shows
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(count->text(), "$18K");
    Frames(4, 0.25); // 3 s: the replaced display's routine has nothing left to close
    EXPECT_TRUE(popup->activeSelf());
    Frames(4, 0.25);
    EXPECT_FALSE(popup->activeSelf());

    display->ShowRewardNext(nullptr, "7");
    EXPECT_TRUE(popup->activeSelf()) << "nothing on display: shown at once";
    EXPECT_EQ(count->text(), "7");
}

// The countdown must start again at the unlock. The first interval has long passed while the icon
// was locked, so using that old countdown would show it immediately.
TEST_F(PopupRewardTest, ALockedIconNeverShowsBeforeItsCountdownFromTheUnlockIsDue) {
    Config::Settings& settings = Config::Settings::Instance();
    settings.setValue("player_lvl", 1);
    cashIcon->SetActive(true);
    cashIcon->AddComponent<Helpers::UI::ShowAfterLvl>(2);
    Frames(20 * 4, 0.25);
    EXPECT_FALSE(cashIcon->activeSelf()) << "locked, past its first interval";

    settings.setValue("player_lvl", 2);
    EXPECT_FALSE(cashIcon->activeSelf());
    int frames = 0;
    // Steps frame by frame to find when the icon appears: not before frame 40, which is 10
    // seconds, and by frame 42 at the latest. The limit of 48 frames ends the loop if it never
    // does.
    while (!cashIcon->activeSelf() && frames < 12 * 4) {
        Frame(0.25);
        ++frames;
        if (frames < 10 * 4) {
            ASSERT_FALSE(cashIcon->activeSelf()) << "frame " << frames;
        }
    }
    EXPECT_TRUE(cashIcon->activeSelf());
    EXPECT_LE(frames, 10 * 4 + 2) << "due ten seconds after the unlock";
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
