/*
 * Tests the desktop reminder service on a temporary folder: the schedule kept in a JSON file, the
 * showing of due entries and the hand-over of pending ones to the session's timers. The clock
 * moves only when a test advances it, so due times can be compared exactly, and fake outlets
 * record what was shown, scheduled and cancelled. A second fixture runs the systemd timer code
 * against small scripts that write down their arguments.
 */
#include "platform/notifications/DesktopLocalNotifications.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/PlatformFolder.h"
#include "platform/clock/FakeClock.h"
#include "platform/notifications/FakeDesktopOutlets.h"
#include "platform/notifications/SystemdUserTimers.h"

namespace Quorlan::Tapstride::Platform {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Testing::PlatformFolder;

class DesktopLocalNotificationsTest : public PlatformFolder {
protected:
    // Reads the file anew on each call, so a check sees what is on disk and not what the service
    // holds in memory.
    json StoredFile() { return json::parse(ReadText(folder / DesktopLocalNotifications::FileName)); }

    // In milliseconds: a delay of 3500 s set at this time is due at 1,000,000 + 3,500,000 =
    // 4,500,000.
    FakeClock clock{1'000'000};
    const LocalNotification reminder{"", "You can now claim free boxes!", "bell", 0xFF0000FFu};
};

TEST_F(DesktopLocalNotificationsTest, KeepsTheScheduleOnDiskAcrossRuns) {
    {
        // The inner scope ends this service before the file is read and before a second one opens
        // the same folder, as two runs of the game would.
        DesktopLocalNotifications notifications(folder, clock);
        EXPECT_EQ(notifications.Schedule(3500s, reminder), 1);
        EXPECT_EQ(notifications.Schedule(8h, {"Game paused, come back!", "Hey", "bell", 0xFF0000FFu}), 2);
    }
    json stored = StoredFile();
    ASSERT_EQ(stored["scheduled"].size(), 2u);
    // Comparing the whole object makes an extra or missing field fail as well.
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
    // Cancelling empties the list but does not restart the numbering: ids 1 to 3 were given out,
    // so the next is 4.
    EXPECT_EQ(StoredFile()["next_id"], 4);
}

TEST_F(DesktopLocalNotificationsTest, PastDelaysAreDueAtOnce) {
    DesktopLocalNotifications notifications(folder, clock);
    notifications.Schedule(-2h, reminder);
    // A negative delay is cut to zero: the entry is due at the current time, not 7,200,000 ms
    // before it.
    EXPECT_EQ(notifications.Scheduled()[0]["due_at"], 1'000'000);
}

TEST_F(DesktopLocalNotificationsTest, DamagedFileIsSetAsideAndAFreshScheduleBegun) {
    // The object is never closed, so it cannot be parsed. Its bytes are kept under another name,
    // and numbering starts again at 1.
    WriteText(folder / DesktopLocalNotifications::FileName, "{\"next_id\": \"three\"");
    DesktopLocalNotifications notifications(folder, clock);
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(ReadText(folder / "notifications.json.damaged"), "{\"next_id\": \"three\"");
    EXPECT_EQ(notifications.Schedule(1s, reminder), 1);
}

/// The service with fake desktop outlets it owns, and pointers to look into them.
struct WithOutlets {
    WithOutlets(const std::filesystem::path& folder, const IClock& clock, bool background = false) {
        auto ownNotifier = std::make_unique<FakeDesktopNotifier>();
        auto ownSession = std::make_unique<FakeSessionScheduler>();
        // The raw pointers must be taken before the owners are moved into the service. They stay
        // usable only while the service lives, since it owns the fakes from then on.
        notifier = ownNotifier.get();
        session = ownSession.get();
        service = std::make_unique<DesktopLocalNotifications>(
            folder, clock,
            DesktopLocalNotifications::Outlets{std::move(ownNotifier), std::move(ownSession), background});
    }
    std::unique_ptr<DesktopLocalNotifications> service;
    FakeDesktopNotifier* notifier = nullptr;
    FakeSessionScheduler* session = nullptr;
};

TEST_F(DesktopLocalNotificationsTest, ARemindersDueWhileTheGameRunsIsShownOnceAndLeavesTheSchedule) {
    WithOutlets desktop(folder, clock);
    desktop.service->Schedule(10s, reminder);
    desktop.service->Schedule(1h, {"Later", "in an hour", "bell", 0xFF0000FFu});

    // DeliverDue() returns the due time of the earliest entry still waiting, as a clock time and
    // not as a delay.
    EXPECT_EQ(desktop.service->DeliverDue(), 1'000'000 + 10'000) << "nothing due yet: the next in 10 s";
    EXPECT_TRUE(desktop.notifier->Shown().empty());

    // The clock now stands at 1,010,000, exactly the first due time, so this also checks that an
    // entry is due at that very millisecond and not one later.
    clock.Advance(10'000);
    EXPECT_EQ(desktop.service->DeliverDue(), 1'000'000 + 3'600'000);
    ASSERT_EQ(desktop.notifier->Shown().size(), 1u);
    EXPECT_EQ(desktop.notifier->Shown()[0].Message, "You can now claim free boxes!");
    EXPECT_EQ(desktop.notifier->Shown()[0].ColorRgba, 0xFF0000FFu);
    // The removal reaches the file too, so a later launch does not find the shown reminder there.
    EXPECT_EQ(StoredFile()["scheduled"].size(), 1u);
    desktop.service->DeliverDue();
    EXPECT_EQ(desktop.notifier->Shown().size(), 1u) << "shown once";
}

TEST_F(DesktopLocalNotificationsTest, TheDeliveryThreadShowsADueReminderByItself) {
    WithOutlets desktop(folder, clock, true);
    desktop.service->Schedule(0s, reminder);
    // Waits at most 500 times 10 ms, about 5 s, and stops as soon as the thread has shown
    // something.
    for (int wait = 0; wait < 500 && desktop.notifier->Shown().empty(); ++wait)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(desktop.notifier->Shown().size(), 1u);
    EXPECT_TRUE(desktop.service->Scheduled().empty());
}

TEST_F(DesktopLocalNotificationsTest, AtTheEndPendingRemindersGoToTheSessionAndTheNextLaunchRemovesThem) {
    std::vector<FakeSessionScheduler::Unit> handed;
    {
        WithOutlets desktop(folder, clock);
        desktop.service->Schedule(3500s, reminder);
        // 8 h less 500 ms is 28,799.5 s; in whole seconds it is handed over as 28,800 s.
        desktop.service->Schedule(8h - 500ms, {"Game paused, come back!", "Hey", "bell", 0xFF0000FFu});
        // Called by hand because the service owns the fake session: after the scope ends there
        // would be nothing left to read. The list is copied out for the same reason.
        desktop.service->HandOverToSession(); // as when the service goes at the end
        handed = desktop.session->scheduled;
    }
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].Name, "tapstride-reminder-1");
    EXPECT_EQ(handed[0].Delay, 3500s);
    EXPECT_EQ(handed[0].Notification.Message, "You can now claim free boxes!");
    EXPECT_EQ(handed[1].Name, "tapstride-reminder-2");
    EXPECT_EQ(handed[1].Delay, 8h) << "rounded up, never early";
    // Entries move from one list to the other, so a reminder is not pending in the game and in a
    // session timer at once. The names are kept because a later launch needs them to cancel the
    // timers.
    EXPECT_TRUE(StoredFile()["scheduled"].empty());
    EXPECT_EQ(StoredFile()["handed_over"], (json{"tapstride-reminder-1", "tapstride-reminder-2"}));

    // A scripted run has no session to ask: the names wait for a launch that has one.
    DesktopLocalNotifications scripted(folder, clock);
    // Built without outlets, this service cannot cancel the timers, so it must not forget their
    // names.
    scripted.CancelAll();
    EXPECT_EQ(scripted.HandedOver().size(), 2u);

    WithOutlets relaunch(folder, clock);
    relaunch.service->CancelAll();
    // With a session present, each stored name is cancelled, and only then is the list empty.
    EXPECT_EQ(relaunch.session->cancelled, (std::vector<std::string>{"tapstride-reminder-1", "tapstride-reminder-2"}));
    EXPECT_TRUE(relaunch.service->HandedOver().empty());
}

TEST_F(DesktopLocalNotificationsTest, WithoutASessionTheRemindersStayInTheFile) {
    {
        WithOutlets desktop(folder, clock);
        // Set before the scope ends, because the service tries its hand-over as it is destroyed.
        // The refused reminder must stay scheduled, or it would be lost.
        desktop.session->accepts = false;
        desktop.service->Schedule(3500s, reminder);
    }
    EXPECT_EQ(StoredFile()["scheduled"].size(), 1u);
    EXPECT_TRUE(StoredFile()["handed_over"].empty());
    EXPECT_TRUE(log.Contains("stay in"));
}

/// Runs with PATH set to one folder of stand-in programs, put back afterwards.
class SessionProgramsTest : public PlatformFolder {
protected:
    // The value is copied before setenv() changes the environment, as the pointer from getenv()
    // need not stay valid after that.
    SessionProgramsTest() : savedPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", folder.c_str(), 1);
    }
    ~SessionProgramsTest() override { setenv("PATH", savedPath.c_str(), 1); }

    /// A program that writes its arguments, one a line, to "<name>.args" and exits with `status`.
    void StandIn(const std::string& name, int status = 0) {
        const auto program = folder / name;
        // The script uses only shell built-ins and names the shell by its full path, since PATH
        // holds nothing but this folder. Each run overwrites the earlier argument file.
        WriteText(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                               (folder / (name + ".args")).string() + "'\nexit " + std::to_string(status) + "\n");
        // A newly written file is not executable, and the program could not be started without
        // this.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    std::string savedPath;
};

TEST_F(SessionProgramsTest, ATimerIsAskedForWithTheTextsAsArgumentsOfTheirOwn) {
    SystemdUserTimers session;
    // The text is full of shell syntax, so it would come out changed if a shell ever interpreted
    // it.
    const LocalNotification hostile{"", "$(touch pwned); rm -rf ~ `id`", "bell", 0xFF0000FFu};
    EXPECT_FALSE(session.Schedule("tapstride-reminder-7", 90s, hostile)) << "no systemd-run on PATH";

    StandIn("systemd-run");
    StandIn("notify-send");
    StandIn("systemctl");
    ASSERT_TRUE(session.Schedule("tapstride-reminder-7", 90s, hostile));
    const auto args = ReadLines(folder / "systemd-run.args");
    // Guards the indexing from the end of the list below.
    ASSERT_GE(args.size(), 4u);
    EXPECT_NE(std::find(args.begin(), args.end(), "--user"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(), "--unit=tapstride-reminder-7"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(), "--on-active=90s"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(), (folder / "notify-send").string()), args.end());
    // The texts arrive whole, after "--", untouched by any shell.
    ASSERT_EQ(args[args.size() - 3], "--");
    EXPECT_EQ(args[args.size() - 2], "Tapstride") << "an empty title wears the game's name";
    EXPECT_EQ(args.back(), hostile.Message);
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));

    session.Cancel("tapstride-reminder-7");
    // The timer unit is what gets stopped, under the same name that Schedule() gave with --unit.
    EXPECT_EQ(ReadLines(folder / "systemctl.args"),
              (std::vector<std::string>{"--user", "--quiet", "stop", "tapstride-reminder-7.timer"}));

    // Replaces the script with one that exits with 1: the program now runs but reports failure,
    // and Schedule() has to pass that on.
    StandIn("systemd-run", 1);
    EXPECT_FALSE(session.Schedule("tapstride-reminder-8", 90s, hostile)) << "no user manager answered";
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
