// The real executable, started as a player (or a script) starts it, on data folders in the states that used
// to cost a player's progress. Each case ends by reading the folder's database from outside the game.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "persistence/sqlite/Database.h"
#include "support/GameProcess.h"
#include "support/TemporaryFolderTest.h"

namespace Quorlan::Tapstride::Testing {
namespace {

namespace fs = std::filesystem;

/// The game played headless for `frames` frames on `data`; `fileSizeLimit` as GameProcess takes it.
GameProcess Headless(const fs::path& data, int frames, const fs::path& output, rlim_t fileSizeLimit = 0) {
    return GameProcess(TAPSTRIDE_EXECUTABLE, {"--headless", "--data-dir", data.string(), "--frames", std::to_string(frames)},
                       output, fileSizeLimit);
}

class LaunchTest : public TemporaryFolderTest {
protected:
    /// The game's data folder: the test's own folder, or one inside it.
    fs::path data = folder;

    [[nodiscard]] fs::path Database() const { return data / "data.sqlite"; }
    [[nodiscard]] fs::path Output() const { return data / "output.txt"; }

    /// Plays long enough for an autosave (30 s of game time) and returns the exit status.
    int Play(int frames = 2000) { return Headless(data, frames, Output()).Wait(); }

    /// A folder with one save in it, and this cash marked in it as the last save's progress.
    void SaveWithCash(const std::string& cash) {
        ASSERT_EQ(Play(), 0) << Read(Output());
        Execute("UPDATE `settings` SET `value` = '" + cash + "' WHERE `property` = 'player_cash'");
    }

    void Execute(const std::string& sql) const {
        SQL::Database database(Database(), SQL::Database::OpenMode::ReadWrite);
        database.Execute(sql);
    }
    [[nodiscard]] std::optional<std::string> Setting(const std::string& key, const fs::path& file = {}) const {
        SQL::Database database(file.empty() ? Database() : file, SQL::Database::OpenMode::ReadOnly);
        SQL::Statement select = database.Prepare("SELECT `value` FROM `settings` WHERE `property` = @key");
        select.BindText("@key", key);
        if (!select.Step()) return std::nullopt;
        return select.ColumnText(0);
    }
    [[nodiscard]] double Cash() const { return std::stod(Setting("player_cash").value_or("-1")); }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    [[nodiscard]] std::size_t LogLines() const {
        const std::string log = Read(data / "tapstride.log");
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'));
    }
};

TEST_F(LaunchTest, ADatabaseLockedBrieflyByAnotherProgramDelaysTheLoadInsteadOfFailingIt) {
    SaveWithCash("12345");
    {
        SQL::Database holder(Database(), SQL::Database::OpenMode::ReadWrite);
        holder.Execute("BEGIN EXCLUSIVE");
        GameProcess game = Headless(data, 2000, Output());
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        holder.Execute("COMMIT");
        EXPECT_EQ(game.Wait(), 0) << Read(Output());
    }
    EXPECT_GE(Cash(), 12345);
    EXPECT_EQ(Setting("open_app_count"), "2");
}

TEST_F(LaunchTest, ALoadThatFailsEndsTheRunWithStatusOneAndSavesNothingOverTheFile) {
    SaveWithCash("12345");
    const std::string backup = Read(data / "data.sqlite.bak");
    {
        // Held for longer than the game waits.
        SQL::Database holder(Database(), SQL::Database::OpenMode::ReadWrite);
        holder.Execute("BEGIN EXCLUSIVE");
        EXPECT_EQ(Play(), 1);
        holder.Execute("COMMIT");
    }
    EXPECT_NE(Read(Output()).find(data.string()), std::string::npos) << Read(Output());
    EXPECT_EQ(Setting("player_cash"), "12345");
    EXPECT_EQ(Setting("open_app_count"), "1");
    EXPECT_EQ(Read(data / "data.sqlite.bak"), backup);
}

TEST_F(LaunchTest, ADirectoryInPlaceOfTheDatabaseEndsTheRunQuietlyAndKeepsTheBackup) {
    SaveWithCash("12345");
    ASSERT_EQ(Play(), 0); // the marked state is now in the backup
    fs::remove(Database());
    fs::create_directory(Database());
    const std::string backup = Read(data / "data.sqlite.bak");
    const std::size_t linesBefore = LogLines();

    EXPECT_EQ(Play(), 1);
    EXPECT_NE(Read(Output()).find("not a regular file"), std::string::npos) << Read(Output());
    EXPECT_EQ(Read(data / "data.sqlite.bak"), backup);
    EXPECT_LT(LogLines() - linesBefore, 10u);
}

TEST_F(LaunchTest, ASecondCopyOnTheSameFolderSaysSoAndEndsWhileTheFirstKeepsItsProgress) {
    SaveWithCash("12345");
    // Plays until told to end.
    GameProcess first = Headless(data, 10'000'000, data / "first.txt");
    // Until the first copy holds the folder.
    const int probe = open((data / "tapstride.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(probe, 0);
    // A loaded machine (the sanitizers, a parallel test run) can take seconds to start the first copy.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool held = false;
    while (!held && std::chrono::steady_clock::now() < giveUp) {
        held = flock(probe, LOCK_EX | LOCK_NB) != 0;
        if (!held) {
            flock(probe, LOCK_UN);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    close(probe);
    ASSERT_TRUE(held) << "the first copy never took the folder: " << Read(data / "first.txt");
    // And until it has loaded and started playing (its own "game_start" after the one of the launch that made
    // the save): ended while still loading, it would rightly save nothing.
    auto starts = [this] {
        const std::string events = Read(data / "app_events.jsonl");
        std::size_t count = 0;
        for (std::size_t at = events.find("game_start"); at != std::string::npos; at = events.find("game_start", at + 1))
            ++count;
        return count;
    };
    while (starts() < 2 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(starts(), 2u) << Read(data / "first.txt");

    EXPECT_EQ(Play(10), 1);
    EXPECT_NE(Read(Output()).find("already running with the data folder " + data.string()), std::string::npos)
        << Read(Output());
    first.Terminate();
    EXPECT_EQ(first.Wait(), 0) << Read(data / "first.txt");
    EXPECT_GE(Cash(), 12345);
    EXPECT_EQ(Setting("open_app_count"), "2");
}

TEST_F(LaunchTest, ABadResearchCellCostsThatRowOnlyAndTheNextSaveWritesASoundOne) {
    SaveWithCash("12345");
    Execute("UPDATE `tokens` SET `level` = 'two' WHERE rowid = 1");

    EXPECT_EQ(Play(), 0) << Read(Output());
    const std::string output = Read(Output());
    EXPECT_NE(output.find("table `tokens`, row 1: column 1 (level) holds a text"), std::string::npos) << output;
    EXPECT_GE(Cash(), 12345);
    SQL::Database database(Database(), SQL::Database::OpenMode::ReadOnly);
    EXPECT_EQ(database.QueryText("SELECT typeof(`level`) FROM `tokens` WHERE rowid = 1"), "integer");
}

TEST_F(LaunchTest, TheLargestStoredLevelIsHeldInsteadOfHangingTheGame) {
    SaveWithCash("12345");
    Execute("UPDATE `settings` SET `value` = '2147483647' WHERE `property` = 'player_lvl'");

    GameProcess game = Headless(data, 2000, Output());
    EXPECT_EQ(game.Wait(std::chrono::seconds(30)), 0) << Read(Output());
    EXPECT_EQ(Setting("player_lvl"), "500");
    EXPECT_GE(Cash(), 12345);
    EXPECT_LT(fs::file_size(data / "analytics.jsonl"), 1u << 20);
}

TEST_F(LaunchTest, AFileSizeLimitIsAWriteErrorNotTheEndOfTheProcess) {
    SaveWithCash("12345");
    const std::string saved = Read(Database());
    // Below the size of the database: its first write past the limit fails.
    GameProcess game = Headless(data, 2000, Output(), 16 * 1024);
    const int status = game.Wait();
    EXPECT_TRUE(status == 0 || status == 1) << status << "\n" << Read(Output());
    EXPECT_EQ(Setting("player_cash"), "12345");
}

/// A nearly full disk: a small memory file system of the test's own, which needs the rights to mount one.
class NearlyFullDiskTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        disk = data / "disk";
        fs::create_directory(disk);
        if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "cannot mount a small disk here";
        mounted = true;
        data = disk; // the game's data folder from now on
    }
    void TearDown() override {
        if (mounted) umount2(disk.c_str(), MNT_DETACH);
        data = disk.parent_path();
        LaunchTest::TearDown();
    }
    /// Leaves only `bytes` free.
    void FillLeaving(std::uintmax_t bytes) const {
        struct statvfs space {};
        ASSERT_EQ(statvfs(disk.c_str(), &space), 0);
        const std::uintmax_t free = static_cast<std::uintmax_t>(space.f_bavail) * space.f_frsize;
        ASSERT_GT(free, bytes);
        const int filler = open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_EQ(posix_fallocate(filler, 0, static_cast<off_t>(free - bytes)), 0);
        close(filler);
    }

    fs::path disk;
    bool mounted = false;
};

TEST_F(NearlyFullDiskTest, TheSaveIsStillWrittenWhenTheBackupCannotBe) {
    SaveWithCash("12345");
    // Room for a save's journal, not for a second copy of the database.
    FillLeaving(40 * 1024);

    EXPECT_EQ(Play(), 0) << Read(Output());
    EXPECT_NE(Read(Output()).find("Keeping the backup of the save failed"), std::string::npos) << Read(Output());
    EXPECT_EQ(Setting("open_app_count"), "2") << Read(Output());
    EXPECT_GE(Cash(), 12345);
    EXPECT_FALSE(fs::exists(disk / "data.sqlite.bak.partial"));
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
