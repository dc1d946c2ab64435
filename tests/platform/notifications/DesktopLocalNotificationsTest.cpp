#include "platform/notifications/DesktopLocalNotifications.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/PlatformFolder.h"
#include "platform/clock/FakeClock.h"

namespace Quorlan::Tapstride::Platform {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Testing::PlatformFolder;

class DesktopLocalNotificationsTest : public PlatformFolder {
protected:
    json StoredFile() { return json::parse(ReadText(folder / DesktopLocalNotifications::FileName)); }

    FakeClock clock{1'000'000};
    const LocalNotification reminder{"", "You can now claim free boxes!", "bell", 0xFF0000FFu};
};

TEST_F(DesktopLocalNotificationsTest, KeepsTheScheduleOnDiskAcrossRuns) {
    {
        DesktopLocalNotifications notifications(folder, clock);
        EXPECT_EQ(notifications.Schedule(3500s, reminder), 1);
        EXPECT_EQ(notifications.Schedule(8h, {"Game paused, come back!", "Hey", "bell", 0xFF0000FFu}), 2);
    }
    json stored = StoredFile();
    ASSERT_EQ(stored["scheduled"].size(), 2u);
    EXPECT_EQ(stored["scheduled"][0], (json{{"id", 1},
                                            {"title", ""},
                                            {"message", "You can now claim free boxes!"},
                                            {"small_icon", "bell"},
                                            {"color", "#FF0000FF"},
                                            {"scheduled_at", 1'000'000},
                                            {"due_at", 1'000'000 + 3'500'000}}));
    EXPECT_TRUE(log.Contains("scheduled in 3500 s"));

    // The next run continues the numbering and still sees what is pending.
    DesktopLocalNotifications notifications(folder, clock);
    EXPECT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(notifications.Schedule(1s, reminder), 3);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(StoredFile()["scheduled"].empty());
    EXPECT_EQ(StoredFile()["next_id"], 4);
}

TEST_F(DesktopLocalNotificationsTest, PastDelaysAreDueAtOnce) {
    DesktopLocalNotifications notifications(folder, clock);
    notifications.Schedule(-2h, reminder);
    EXPECT_EQ(notifications.Scheduled()[0]["due_at"], 1'000'000);
}

TEST_F(DesktopLocalNotificationsTest, DamagedFileIsSetAsideAndAFreshScheduleBegun) {
    WriteText(folder / DesktopLocalNotifications::FileName, "{\"next_id\": \"three\"");
    DesktopLocalNotifications notifications(folder, clock);
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(ReadText(folder / "notifications.json.damaged"), "{\"next_id\": \"three\"");
    EXPECT_EQ(notifications.Schedule(1s, reminder), 1);
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
