/*
 * Drives the save guard through direct saves, focus and pause events and autosave frames, then
 * reads the main file and its backup through separate connections to see what reached the disk.
 * The fixture runs the start-up hook and creates the player before a test makes its guard, because
 * a save writes what these two load and register. A save first starts a copy of the database as it
 * stands and then writes the new state, so the backup trails the main file by one save. The copy
 * ends on its own time, and tests wait for it with FinishBackup before they look at it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "config/ConVar.h"
#include "config/Settings.h"
#include "engine/core/Time.h"
#include "save/InitScript.h"
#include "save/SaveGuard.h"
#include "save/SaveGuardBackup.h"
#include "save/SaveGuardNotifications.h"
#include "platform/analytics/FakeAppEvents.h"
#include "save/SaveFixture.h"
#include "skins/PlayerController.h"
#include "engine/ui/Text.h"
#include "ui/helpers/ErrorCanvas.h"
#include "ui/helpers/MessageBoxTemplate.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Save::SaveGuard;

/// Stands in for the reminder scheduler that shares the guard's object.
class CountingReminders final : public Engine::ComponentOf<CountingReminders>, public Save::SaveGuardNotifications {
public:
    void SetupNotifications() override { ++scheduled; }
    int scheduled = 0;
};

class SaveGuardTest : public SaveFixture {
protected:
    // Reads raw bytes, so that two states of a file can be compared without opening it as a
    // database.
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    SaveGuardTest() {
        Save::InitScript::OnBeforeSceneLoadRuntimeMethod();
        // The main sneaker's look: it registers the accessories and skins, which every save writes.
        Create("Player").AddComponent<Player::PlayerController>();
    }

    SaveGuard& MakeGuard(bool withReminders = false) {
        Engine::GameObject& object = Create("SaveGuard");
        // Inactive while the components are added, so that the guard starts with the reminders
        // already beside it.
        object.SetActive(false);
        if (withReminders) reminders = &object.AddComponent<CountingReminders>();
        guard = &object.AddComponent<SaveGuard>();
        object.SetActive(true);
        return *guard;
    }

    void Cash(float value) { settings.setValue("player_cash", value); }
    [[nodiscard]] std::optional<std::string> SavedCash() const { return StoredSetting(MainFile(), "player_cash"); }
    /// Once the copy the last save started is on the disk.
    [[nodiscard]] std::optional<std::string> BackedUpCash() const {
        // Without the wait the file read here could still be the backup of an earlier save. The
        // backup must exist by then, as it is opened read-only.
        if (guard) guard->FinishBackup();
        return StoredSetting(BackupFile(), "player_cash");
    }

    Config::Settings& settings = Config::Settings::Instance();
    SaveGuard* guard = nullptr;
    CountingReminders* reminders = nullptr;
    LogCapture log;
};

TEST_F(SaveGuardTest, TheFirstSaveWritesEverySaveableSettingWithTheLaunchCounted) {
    ASSERT_TRUE(MakeGuard().SaveGame());
    EXPECT_EQ(SaveGuard::Instance(), guard);
    // Goes over the registered settings rather than a fixed list, so a setting added later is
    // covered too: it is either stored with its exact text or, if it cannot be saved, has no row.
    for (const Config::ConVar* conVar : settings.ConVars()) {
        const auto stored = StoredSetting(MainFile(), conVar->getName());
        if (conVar->CanBeSaved()) {
            EXPECT_EQ(stored, conVar->StoredText()) << conVar->getName();
        } else {
            EXPECT_FALSE(stored) << conVar->getName();
        }
    }
    EXPECT_EQ(StoredSetting(MainFile(), "open_app_count"), "1");
    EXPECT_TRUE(StoredSetting(MainFile(), "first_open"));
}

TEST_F(SaveGuardTest, LosingFocusSavesClosesTheDatabaseAndSchedulesRemindersAndRegainingItSavesAgain) {
    MakeGuard(true);
    Cash(250);
    SendAppEvent(Engine::AppEvent::FocusLost);
    EXPECT_EQ(SavedCash(), "250");
    // The connection is closed after the save, as the system may end an app in the background
    // without notice.
    EXPECT_FALSE(SQL::SQLConnection::Instance().IsOpen());
    EXPECT_EQ(reminders->scheduled, 1);

    Cash(300);
    SendAppEvent(Engine::AppEvent::FocusGained);
    // Regaining focus has to open the database again before it can save 300.
    EXPECT_TRUE(SQL::SQLConnection::Instance().IsOpen());
    EXPECT_EQ(SavedCash(), "300");
    // Reminders belong to leaving, so coming back must not schedule a second set.
    EXPECT_EQ(reminders->scheduled, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SaveGuardTest, PauseAndResumeSaveAndResumingReportsTheAppActive) {
    MakeGuard();
    // A reference to the fake's live list: the sizes checked below grow without asking for it
    // again.
    const auto& events = Fakes().AppEvents->Events();
    ASSERT_EQ(events.size(), 3u); // started when the guard was made
    EXPECT_EQ(events[0]["kind"], "initialize");
    EXPECT_EQ(events[1]["kind"], "activate");
    EXPECT_EQ(events[2]["name"], SaveGuard::GameStartEvent);

    Cash(10);
    SendAppEvent(Engine::AppEvent::Paused);
    EXPECT_EQ(SavedCash(), "10");
    // Pausing saves but reports nothing; the fourth event comes with the resume.
    EXPECT_EQ(events.size(), 3u);
    Cash(20);
    SendAppEvent(Engine::AppEvent::Resumed);
    EXPECT_EQ(SavedCash(), "20");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3]["kind"], "activate");
}

TEST_F(SaveGuardTest, AutosaveRunsEveryThirtySecondsEvenWithTimeStopped) {
    MakeGuard();
    // Game time stands still from here on, so the autosave has to count real frame time.
    Engine::Time::timeScale(0);
    Cash(42);
    // 29 frames of one second stay just short of the interval; the single frame after the check
    // makes it 30 and saves.
    Frames(29, 1.0);
    EXPECT_FALSE(SavedCash());
    Frame(1.0);
    EXPECT_EQ(SavedCash(), "42");
    Cash(43);
    // The count starts again after each autosave, so the next one needs a full 30 seconds more.
    Frames(30, 1.0);
    EXPECT_EQ(SavedCash(), "43");
}

TEST_F(SaveGuardTest, TheBackupHoldsTheStateOfThePreviousSave) {
    MakeGuard();
    Cash(100);
    ASSERT_TRUE(guard->SaveGame());
    EXPECT_FALSE(BackedUpCash()); // taken before the first save wrote anything
    Cash(200);
    ASSERT_TRUE(guard->SaveGame());
    // The second save copied the file while it still held 100, and wrote 200 only after that.
    EXPECT_EQ(BackedUpCash(), "100");
    EXPECT_EQ(SavedCash(), "200");
    // The copy is made under the partial name and must have left it once the backup is complete.
    EXPECT_FALSE(std::filesystem::exists(Save::SaveGuardBackup::PartialPath(BackupFile())));

    // Without the main file, the next launch starts from the second-to-last save.
    SQL::SQLConnection::Instance().CloseConnection();
    std::filesystem::remove(MainFile());
    Save::InitScript::OnBeforeSceneLoadRuntimeMethod();
    EXPECT_FLOAT_EQ(settings.getFloat("player_cash"), 100);
}

TEST_F(SaveGuardTest, ACopyLeftHalfWayByAnEarlierAttemptIsReplacedBySoundOne) {
    MakeGuard();
    // Stands for a copy cut short by a kill: the next copy must start afresh and not build on
    // these bytes.
    std::ofstream(Save::SaveGuardBackup::PartialPath(BackupFile()), std::ios::binary) << "half a page";
    Cash(5);
    ASSERT_TRUE(guard->SaveGame());
    // A second save is needed, since its copy is the first one to contain the 5.
    Cash(6);
    ASSERT_TRUE(guard->SaveGame());
    guard->FinishBackup();
    SQL::Database backup(BackupFile(), SQL::Database::OpenMode::ReadOnly);
    EXPECT_EQ(backup.QueryText("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(BackedUpCash(), "5");
    EXPECT_FALSE(std::filesystem::exists(Save::SaveGuardBackup::PartialPath(BackupFile())));
}

TEST_F(SaveGuardTest, AFailedSaveIsLoggedOnceWritesNoTableAndAutosaveGoesOn) {
    MakeGuard();
    // This save puts the token rows in place, so that the next one updates them and runs into the
    // trigger.
    Cash(1);
    ASSERT_TRUE(guard->SaveGame());
    // The last table of a save refuses its rows, after the others have been written in the same save.
    ExecuteSql("CREATE TRIGGER `refuse` BEFORE UPDATE ON `tokens` BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    Cash(2);
    log.Clear();
    // 30 seconds make one autosave, so one failed save and one logged error.
    Frames(30, 1.0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("disk says no"));
    // The settings were written before the tokens refused, so seeing 1 here shows that the whole
    // save was rolled back as one transaction.
    EXPECT_EQ(SavedCash(), "1"); // the settings of the failed save were not kept either

    ExecuteSql("DROP TRIGGER `refuse`");
    // A failure must not stop the timer: the next interval saves the 2 that was still in memory,
    // and the error count stays at 1.
    Frames(30, 1.0);
    EXPECT_EQ(SavedCash(), "2");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(SaveGuardTest, AMissingDatabaseFailsTheSaveBeforeAnythingIsWrittenAndKeepsTheBackup) {
    MakeGuard();
    Cash(7);
    ASSERT_TRUE(guard->SaveGame());
    // Repeated so that the backup holds the 7: the copy of the first save was taken before
    // anything was written.
    ASSERT_TRUE(guard->SaveGame());
    SQL::SQLConnection::Instance().CloseConnection();
    std::filesystem::remove(MainFile());

    EXPECT_FALSE(guard->ForceSaveGame());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // Opening the database for a save must not create an empty one in place of the lost file, or
    // the next launch would find it and not look to the backup.
    EXPECT_FALSE(std::filesystem::exists(MainFile()));
    EXPECT_EQ(BackedUpCash(), "7");
}

TEST_F(SaveGuardTest, OfflineIncomeIsStampedOnlyOnceTheDailyRewardIsSettled) {
    MakeGuard();
    const std::int32_t before = settings.getInt("offline_income");
    // Moves the time on, so that a stamp made by mistake would differ from the old value.
    AdvanceClock(5000);
    ASSERT_TRUE(guard->SaveGame());
    EXPECT_EQ(settings.getInt("offline_income"), before);
    EXPECT_EQ(StoredSetting(MainFile(), "offline_income"), std::to_string(before));

    // From here on a save stamps the current time, both in memory and in the row it writes.
    settings.setValue("dailyreward_taken", true);
    ASSERT_TRUE(guard->SaveGame());
    EXPECT_EQ(settings.getInt("offline_income"), Now());
    EXPECT_EQ(StoredSetting(MainFile(), "offline_income"), std::to_string(Now()));
}

TEST_F(SaveGuardTest, AfterAFailedLoadEverySaveIsRefusedAndTheFileKeepsItsProgress) {
    MakeGuard();
    Cash(100);
    ASSERT_TRUE(guard->SaveGame());
    guard->FinishBackup();
    const std::string saved = ReadFile(MainFile());
    // The next start cannot read the research table.
    ExecuteSql("DROP TABLE `tokens`");
    ExecuteSql("CREATE TABLE `tokens` (`name`)");
    // Taken after the table was changed, as this is the content that the refused saves must leave
    // alone byte for byte.
    const std::string unreadable = ReadFile(MainFile());
    EXPECT_ANY_THROW(Save::InitScript::OnBeforeSceneLoadRuntimeMethod());
    log.Clear();
    // The main screen's message boxes, where the guard tells the player.
    Helpers::UI::MessageBoxTemplate::Register();
    Engine::GameObject& boxes = Helpers::UI::ErrorCanvas::Create(scene);

    Cash(0);
    EXPECT_FALSE(guard->SaveGame());
    SendAppEvent(Engine::AppEvent::FocusLost);
    // The third attempt after the direct save and the lost focus: 31 seconds pass the autosave
    // interval. All three together may log one error and show one box.
    Frames(31, 1.0);
    EXPECT_EQ(ReadFile(MainFile()), unreadable);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("token_name"));
    // Shows that the comparison of bytes notices a change in the file, so the equality above means
    // something.
    EXPECT_NE(saved, unreadable);
    ASSERT_EQ(boxes.childCount(), 1u);
    const std::string told = Helpers::UI::MessageBoxTemplate::TextOf(boxes.GetChild(0)).text();
    // The player is told the folder that holds the progress.
    EXPECT_NE(told.find(DataDirectory().string()), std::string::npos) << told;
}

TEST_F(SaveGuardTest, ABackupThatCannotBeWrittenDoesNotStopTheSaveIsLoggedOnceAndIsTriedAgain) {
    MakeGuard();
    // A directory under the backup's name cannot be replaced by a file, so finishing the copy
    // fails while the main file stays writable.
    std::filesystem::create_directory(BackupFile());
    for (float cash : {1.0f, 2.0f, 3.0f}) {
        Cash(cash);
        ASSERT_TRUE(guard->SaveGame());
        guard->FinishBackup();
    }
    EXPECT_EQ(SavedCash(), "3");
    // Repeated failures of the same kind must not fill the log at every save.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(BackupFile().string()));

    std::filesystem::remove(BackupFile());
    Cash(4);
    ASSERT_TRUE(guard->SaveGame());
    // With the obstacle gone, this save copies the file as the third save left it, with 3, before
    // writing 4.
    EXPECT_EQ(BackedUpCash(), "3");
    EXPECT_EQ(SavedCash(), "4");
}

TEST_F(SaveGuardTest, ADatabaseThatHasNotChangedSinceTheLastBackupIsNotCopiedAgain) {
    MakeGuard();
    Cash(1);
    ASSERT_TRUE(guard->SaveGame());
    ASSERT_TRUE(guard->SaveGame()); // copies the first save
    guard->FinishBackup();
    const auto copied = std::filesystem::last_write_time(BackupFile());
    // A new copy is a different file with a different inode, which shows a replacement even when
    // both were written within one tick of the file time.
    const auto inode = [this] {
        struct stat status {};
        stat(BackupFile().c_str(), &status);
        return status.st_ino;
    };
    const auto first = inode();
    ASSERT_TRUE(guard->SaveGame()); // the same content as the first save
    guard->FinishBackup();
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(std::filesystem::last_write_time(BackupFile()), copied);

    Cash(2);
    ASSERT_TRUE(guard->SaveGame());
    // The first of the two saves finds the database as it was backed up and writes the 2; the
    // second sees the change and copies it.
    ASSERT_TRUE(guard->SaveGame());
    guard->FinishBackup();
    EXPECT_NE(inode(), first);
    EXPECT_EQ(BackedUpCash(), "2");
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
