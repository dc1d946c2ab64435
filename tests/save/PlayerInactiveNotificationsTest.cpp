/*
 * Checks which reminders are scheduled when the player leaves, and for what moment. Tests set the
 * clock and the settings, let the component schedule into the fake notification service, and read
 * the fake's pending list back. The delays are relative to the fake clock, so a day reminder's
 * delay is added to the current time again and turned into local time before it is judged. Later
 * tests go the whole way from a lost focus through the save guard to the next launch, and read the
 * reminder list from its JSON asset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/LocalDateTime.h"
#include "config/Settings.h"
#include "engine/res/ContentError.h"
#include "platform/clock/FakeClock.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "save/InitScript.h"
#include "save/PlayerInactiveNotifications.h"
#include "save/SaveFixture.h"
#include "save/SaveGuard.h"
#include "skins/PlayerController.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Player::PlayerInactiveNotifications;
using Packet = PlayerInactiveNotifications::NotificationPacket;

class PlayerInactiveNotificationsTest : public SaveFixture {
protected:
    PlayerInactiveNotifications& MakeReminders(std::vector<Packet> packets = {}) {
        // The component belongs to the game object; the fixture keeps a plain pointer for the
        // tests to call it through.
        reminders = &Create("Reminders").AddComponent<PlayerInactiveNotifications>();
        reminders->notifications = std::move(packets);
        return *reminders;
    }

    /// Puts the clock at a local moment, `offsetHours` east of UTC.
    void LocalNow(Config::LocalDateTime local, int offsetHours = 0) {
        // The offset is used twice: the game reads it from the clock, and the conversion below
        // needs it to find the UTC instant. With 9 hours, 23:50 local is set as 14:50 UTC.
        Fakes().Clock->LocalUtcOffsetSeconds(offsetHours * 3600);
        Fakes().Clock->Set(local.ToUnixSeconds(offsetHours * 3600) * 1000);
    }

    [[nodiscard]] const std::vector<Platform::ScheduledNotification>& Pending() const {
        return Fakes().LocalNotifications->Pending();
    }
    [[nodiscard]] std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& scheduled : Pending())
            messages.push_back(scheduled.Notification.Message);
        return messages;
    }
    // The result points into the fake's pending list, so it must be used before the next call that
    // schedules or cancels. Null means no such reminder is pending.
    [[nodiscard]] const Platform::ScheduledNotification* Find(std::string_view message) const {
        for (const auto& scheduled : Pending())
            if (scheduled.Notification.Message == message) return &scheduled;
        return nullptr;
    }

    Config::Settings& settings = Config::Settings::Instance();
    PlayerInactiveNotifications* reminders = nullptr;
};

TEST_F(PlayerInactiveNotificationsTest, FreeRewardRemindersFallDueWhenTheirCooldownEnds) {
    struct Case {
        const char* what;
        std::int32_t boxesClaimedAgo, boxesInterval, goldClaimedAgo, goldInterval;
        std::int64_t boxesDelay, goldDelay; // -1: no reminder
    };
    // A delay is the interval less the time since the claim: 3600 - 100 = 3500 and 14400 - 600 =
    // 13800. At exactly 3600 of 3600 nothing is left to wait for, so there is no reminder, and an
    // interval of 0 gives none either.
    const Case cases[] = {
        {"both cooling down", 100, 3600, 600, 14400, 3500, 13800},
        {"boxes claimable already, gold cooling down", 3600, 3600, 1, 14400, -1, 14399},
        {"both claimable", 90000, 3600, 90000, 14400, -1, -1},
        {"never published an interval", 10, 0, 10, 0, -1, -1},
    };
    MakeReminders();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings outlive a round of the loop, so each case writes all four values and
        // inherits nothing from the one before.
        settings.setValue("free_boxes_taken", Now() - c.boxesClaimedAgo);
        settings.setValue("interval_between_boxes", c.boxesInterval);
        settings.setValue("free_gold_taken", Now() - c.goldClaimedAgo);
        settings.setValue("interval_between_gold", c.goldInterval);
        reminders->SetupNotifications();

        const auto* boxes = Find(PlayerInactiveNotifications::FreeBoxesMessage);
        const auto* gold = Find(PlayerInactiveNotifications::FreeGoldMessage);
        // Checks presence against absence first: a delay of -1 requires a null pointer, which the
        // blocks below then skip.
        ASSERT_EQ(boxes != nullptr, c.boxesDelay >= 0);
        ASSERT_EQ(gold != nullptr, c.goldDelay >= 0);
        if (boxes) {
            EXPECT_EQ(boxes->Delay, std::chrono::seconds(c.boxesDelay));
        }
        if (gold) {
            EXPECT_EQ(gold->Delay, std::chrono::seconds(c.goldDelay));
        }
        for (const auto* reward : {boxes, gold}) {
            if (!reward) continue;
            EXPECT_EQ(reward->Notification.Title, "");
            EXPECT_EQ(reward->Notification.SmallIcon, "bell");
            EXPECT_EQ(reward->Notification.ColorRgba, 0xFF0000FFu);
        }
        // The come-back reminder comes whatever the rewards do, eight hours on, and last.
        ASSERT_FALSE(Pending().empty());
        EXPECT_EQ(Pending().back().Notification.Title, PlayerInactiveNotifications::ComeBackTitle);
        EXPECT_EQ(Pending().back().Delay, std::chrono::hours(8));
    }
}

TEST_F(PlayerInactiveNotificationsTest, DayRemindersFallInTheirMorningWindowInLocalTime) {
    struct Case {
        const char* what;
        Config::LocalDateTime leftAt;
        int offsetHours;
        int day;
        bool scheduled;
        int dayOfMonth; // of the reminder, local
    };
    // The expected day is counted on the local calendar: 28 March plus 7 days is 4 April. For day
    // 0 the window of the same morning decides: at 6:15 it is still ahead, at 13:00 it has passed
    // and nothing is scheduled.
    const Case cases[] = {
        {"tomorrow, left in the evening", {2024, 3, 10, 21, 30, 0}, 0, 1, true, 11},
        {"tomorrow, east of UTC, left just before local midnight", {2024, 3, 10, 23, 50, 0}, 9, 1, true, 11},
        {"in a week, west of UTC, across a month", {2024, 3, 28, 8, 0, 0}, -5, 7, true, 4},
        {"today, left early in the morning", {2024, 3, 10, 6, 15, 0}, 2, 0, true, 10},
        {"today, left after noon: its moment is over", {2024, 3, 10, 13, 0, 0}, 0, 0, false, 0},
    };
    MakeReminders();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalNow(c.leftAt, c.offsetHours);
        reminders->notifications = {{c.day, "Title", "Come and tap"}};
        // The hour and minute are drawn at random: every draw must land in the window.
        for (int draw = 0; draw < 40; ++draw) {
            QuietLog quiet;
            // Each call replaces the set before it, so Find sees the reminder of this draw and not
            // an older one.
            reminders->SetupNotifications();
            const auto* reminder = Find("Come and tap");
            ASSERT_EQ(reminder != nullptr, c.scheduled);
            // A case without a reminder still goes through all 40 draws, so that no draw may
            // produce one.
            if (!reminder) continue;
            EXPECT_EQ(reminder->Notification.Title, "Title");
            // A delay of zero or less would mean a moment that is already over.
            ASSERT_GT(reminder->Delay.count(), 0);
            // The clock counts milliseconds and the delay is cut to seconds, so both are brought
            // to seconds before they are added.
            const std::int64_t due = Fakes().Clock->NowUnixMilliseconds() / 1000 +
                                     std::chrono::duration_cast<std::chrono::seconds>(reminder->Delay).count();
            const auto local = Config::LocalDateTime::FromUnixSeconds(due, c.offsetHours * 3600);
            EXPECT_EQ(local.Day, c.dayOfMonth);
            // The window runs from 10:00 to 11:59 local time, whatever minute is drawn.
            EXPECT_TRUE(local.Hour == 10 || local.Hour == 11) << local.Hour;
            EXPECT_EQ(local.Second, 0);
        }
    }
}

TEST_F(PlayerInactiveNotificationsTest, EachSetReplacesTheLastAndTheSwitchOffRemovesIt) {
    MakeReminders({{1, "A", "first"}, {2, "B", "second"}});
    reminders->SetupNotifications();
    reminders->SetupNotifications();
    // The day reminders in list order, then the come-back one: one set, not two.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"first", "second", std::string(PlayerInactiveNotifications::ComeBackMessage)}));

    // The list must empty on the change of the setting itself; SetupNotifications is not called
    // again until after the check.
    settings.setValue("notifications_enabled", false);
    EXPECT_TRUE(Pending().empty()) << "switching off removes what an earlier loss of focus scheduled";
    reminders->SetupNotifications();
    EXPECT_TRUE(Pending().empty());

    settings.setValue("notifications_enabled", true);
    reminders->SetupNotifications();
    // Two day reminders and the come-back one. Switching on is followed by an explicit call, which
    // builds the full set anew.
    EXPECT_EQ(Pending().size(), 3u);
}

TEST_F(PlayerInactiveNotificationsTest, LosingFocusSchedulesThroughTheSaveGuardAndTheNextLaunchCancels) {
    Save::InitScript::OnBeforeSceneLoadRuntimeMethod();
    // Losing focus saves the game, and a save writes the skins and accessories that the player's
    // look registers.
    Create("Player").AddComponent<Player::PlayerController>();
    Engine::GameObject& managers = Create("Managers");
    // Shares its object with the guard, which is how the guard reaches it when the focus is lost.
    managers.AddComponent<PlayerInactiveNotifications>().notifications = {{2, "Later", "two days on"}};
    managers.AddComponent<Save::SaveGuard>();

    SendAppEvent(Engine::AppEvent::FocusLost);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"two days on", std::string(PlayerInactiveNotifications::ComeBackMessage)}));

    // What was scheduled for an absent player is out of date once the game starts again, so the
    // hook has to leave nothing pending.
    Relaunch();
    Save::InitScript::OnBeforeSceneLoadRuntimeMethod();
    EXPECT_TRUE(Pending().empty());
}

TEST_F(PlayerInactiveNotificationsTest, TheShippedRemindersReadAndABadEntryIsNamed) {
    // Read before UseAssets below points the game at a temporary folder.
    const auto shipped = Player::ReadNotificationPackets("Notifications/reminders");
    ASSERT_FALSE(shipped.empty());
    for (const Packet& packet : shipped) {
        EXPECT_GE(packet.Day, 1) << "a reminder for the day of leaving would mostly be skipped";
        EXPECT_FALSE(packet.Content.empty());
    }

    TemporaryFolder assets("tapstride-reminders");
    std::filesystem::create_directories(assets.path() / "Notifications");
    // The stream is a temporary, closed at the end of the statement, so the whole text is on the
    // disk before it is read. The first entry is valid and the second has the negative day;
    // entries count from 0, so the error must name entry 1.
    std::ofstream(assets.path() / "Notifications" / "reminders.json")
        << R"({"reminders": [{"day": 1, "title": "", "content": "ok"}, {"day": -1, "title": "x", "content": "y"}]})";
    UseAssets(assets.path());
    try {
        (void)Player::ReadNotificationPackets("Notifications/reminders");
        FAIL() << "a negative day is not a reminder";
    } catch (const Engine::ContentError& error) {
        // The message has to lead to the mistake, so it is searched for both the entry's number
        // and the field.
        EXPECT_NE(std::string(error.what()).find("entry 1"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("day"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
