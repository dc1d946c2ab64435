/*
 * Checks what opening the game's database does when the main file is missing, damaged or only half
 * created. Opening an SQLConnection triggers the restore: a sound main file is used as it is,
 * otherwise a sound backup is moved into its place, and without one the game starts empty. Damaged
 * files and stray journals are renamed with a time stamp, not deleted, and one error is logged.
 * Tests prepare files in a temporary folder, open a connection, then compare the skin packs,
 * folder contents and log.
 */
#include "persistence/DatabaseRestore.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

#include "persistence/DatabaseFolder.h"
#include "persistence/SQLConnection.h"
#include "support/LogCapture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::SQL {
namespace {

using Testing::LogCapture;
using Engine::LogLevel;

class DatabaseRestoreTest : public Testing::DatabaseFolder {
protected:
    /// A database as the game leaves it, holding one skin pack: the marker of which file is in use.
    void MakeSave(const std::filesystem::path& file, const std::string& pack) {
        // Built under a neutral name because opening a connection on the real path would itself
        // run the restore and could consume a backup that is already there. The temporary
        // connection ends with its statement, so the file is closed before it is renamed.
        const auto made = folder / "making.sqlite";
        SQLConnection(made).WriteSkinsPacks({pack});
        std::filesystem::rename(made, file);
    }
    // Each call opens a new connection, so it is this call that triggers the restore. A log
    // capture has to exist before it.
    std::vector<std::string> PacksSeenByTheGame() { return SQLConnection(DatabasePath()).GetSkinsPacks(); }

    static bool Mentions(const Testing::LogLine& line, const std::filesystem::path& file) {
        return line.message.find(file.string()) != std::string::npos;
    }
};

TEST_F(DatabaseRestoreTest, WithNoFilesTheGameStartsEmptyAndQuietly) {
    LogCapture log;
    EXPECT_TRUE(PacksSeenByTheGame().empty());
    EXPECT_EQ(Files(), std::vector<std::string>{"data.sqlite"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The backup is moved, not copied: afterwards the folder holds only the main file. Losing the main
// file is reported even though the data could be recovered.
TEST_F(DatabaseRestoreTest, AMissingMainFileIsReplacedByTheBackup) {
    MakeSave(BackupPath(), "from_backup");
    LogCapture log;
    EXPECT_EQ(PacksSeenByTheGame(), std::vector<std::string>{"from_backup"});
    EXPECT_EQ(Files(), std::vector<std::string>{"data.sqlite"});
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Mentions(log.Lines()[0], BackupPath()));
}

TEST_F(DatabaseRestoreTest, ASoundMainFileLeavesTheBackupAlone) {
    MakeSave(DatabasePath(), "from_main");
    MakeSave(BackupPath(), "from_backup");
    // Compared byte for byte later, since merely opening the backup for writing could alter it
    // without changing its packs.
    const std::string backupBytes = ReadBytes(BackupPath());
    LogCapture log;
    EXPECT_EQ(PacksSeenByTheGame(), std::vector<std::string>{"from_main"});
    EXPECT_EQ(ReadBytes(BackupPath()), backupBytes);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

/// The ways a main file turns out damaged.
struct Damage {
    const char* name;
    // Receives the bytes of a sound save and returns what is to be written over it, so that damage
    // can keep parts of a real file.
    std::function<std::string(const std::string& soundSave)> bytes;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter by name.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The cases fail at different depths. An SQLite header takes 100 bytes, so two of them keep a
// valid start and can only be recognised by what follows. Truncation keeps half the file plus 100
// bytes, so a save of 8192 bytes would shrink to 4196 and end in the middle of a page.
const Damage Damages[] = {
    {"zero bytes", [](const std::string&) { return std::string(); }},
    {"truncated", [](const std::string& save) { return save.substr(0, save.size() / 2 + 100); }},
    {"header only", [](const std::string& save) { return save.substr(0, 100); }},
    {"garbage", [](const std::string&) { return std::string(5000, '\x5a'); }},
    {"garbage after a valid header",
     [](const std::string& save) { return save.substr(0, 100) + std::string(save.size() - 100, '\xff'); }},
};

/// What the backup is when the main file is damaged.
enum class Backup { Sound, Missing, Damaged };

// Each parameter pairs a kind of damage with a state of the backup: five times three gives fifteen
// cases.
class DamagedMainFileTest : public DatabaseRestoreTest,
                            public ::testing::WithParamInterface<std::tuple<Damage, Backup>> {};

TEST_P(DamagedMainFileTest, IsSetAsideAndTheBackupUsedWhenSound) {
    const auto& [damage, backup] = GetParam();
    MakeSave(DatabasePath(), "from_main");
    // Enough rows for several pages, so that a truncated file loses some of them.
    std::vector<std::string> filler;
    // Forty names of 201 or 202 characters come to about 8 KB of text, more than one page of
    // SQLite's default 4096 bytes.
    for (int i = 0; i < 40; ++i)
        filler.push_back(std::string(200, 'x') + std::to_string(i));
    SQLConnection(DatabasePath()).WriteSkinsPacks(filler);
    // Kept for the comparison below: the file set aside must still hold exactly these bytes, so
    // examining it may not repair or change it.
    const std::string damaged = damage.bytes(ReadBytes(DatabasePath()));
    WriteBytes(DatabasePath(), damaged);
    // SQLite pairs a journal with a database by file name. This one must move along with the
    // damaged file, or it would end up beside the backup that takes over the name.
    WriteBytes(folder / "data.sqlite-journal", "left by a crash");
    if (backup == Backup::Sound) MakeSave(BackupPath(), "from_backup");
    if (backup == Backup::Damaged) WriteBytes(BackupPath(), "not a database either");

    // Starts after the preparation, so that only messages from the opening below are counted.
    LogCapture log;
    SQLConnection connection(DatabasePath());

    const auto aside = OnlyFileSetAside("data.sqlite.damaged-");
    ASSERT_FALSE(aside.empty()) << ::testing::PrintToString(Files());
    EXPECT_EQ(ReadBytes(aside), damaged);
    EXPECT_EQ(ReadBytes(aside.string() + "-journal"), "left by a crash");
    EXPECT_EQ(connection.GetSkinsPacks(),
              backup == Backup::Sound ? std::vector<std::string>{"from_backup"} : std::vector<std::string>{});
    // Holds for all three states: a sound backup became the main file, a damaged one was renamed,
    // and a missing one was never there.
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));
    if (backup == Backup::Damaged) {
        const auto backupAside = OnlyFileSetAside("data.sqlite.bak.damaged-");
        ASSERT_FALSE(backupAside.empty()) << ::testing::PrintToString(Files());
        EXPECT_EQ(ReadBytes(backupAside), "not a database either");
    }

    // One message covers the whole event, even when both files are set aside, so it has to name
    // every file concerned.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const Testing::LogLine& line = log.Lines()[0];
    EXPECT_TRUE(Mentions(line, DatabasePath()) && Mentions(line, aside)) << line.message;
    if (backup != Backup::Missing) {
        EXPECT_TRUE(Mentions(line, BackupPath())) << line.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedMainFileTest,
                         ::testing::Combine(::testing::ValuesIn(Damages),
                                            ::testing::Values(Backup::Sound, Backup::Missing, Backup::Damaged)),
                         [](const auto& testInfo) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so other characters are replaced. "header only"
                             // with no backup becomes "header_only_no_backup".
                             std::string name = std::get<0>(testInfo.param).name;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             const Backup backup = std::get<1>(testInfo.param);
                             return name + (backup == Backup::Sound     ? "_sound_backup"
                                            : backup == Backup::Missing ? "_no_backup"
                                                                        : "_damaged_backup");
                         });

TEST_F(DatabaseRestoreTest, AFileWithoutTheGamesTablesIsDamaged) {
    {
        // A valid SQLite file that the game did not write. The block closes it before the restore
        // looks at it, and the log has to mention "settings" as part of the reason.
        SQL::Database other(DatabasePath(), SQL::Database::OpenMode::ReadWriteCreate);
        other.Execute("CREATE TABLE notes (text)");
    }
    MakeSave(BackupPath(), "from_backup");
    LogCapture log;
    EXPECT_EQ(PacksSeenByTheGame(), std::vector<std::string>{"from_backup"});
    EXPECT_FALSE(OnlyFileSetAside("data.sqlite.damaged-").empty());
    EXPECT_TRUE(log.Contains("settings"));
}

// SQLite would try to apply a journal or write-ahead log lying beside a database of the same name.
// Both must therefore be out of the way before the backup takes the main name.
TEST_F(DatabaseRestoreTest, StaleJournalsOfAMissingMainFileDoNotReachTheBackup) {
    MakeSave(BackupPath(), "from_backup");
    WriteBytes(folder / "data.sqlite-journal", "journal of a file that is gone");
    WriteBytes(folder / "data.sqlite-wal", "log of a file that is gone");
    LogCapture log;
    EXPECT_EQ(PacksSeenByTheGame(), std::vector<std::string>{"from_backup"});
    // Here the stamp sits in the middle of the name, before "-journal". The log's "-wal" name does
    // not match that suffix, so exactly one file is found.
    const auto journal = OnlyFileSetAside("data.sqlite.orphaned-", "-journal");
    ASSERT_FALSE(journal.empty()) << ::testing::PrintToString(Files());
    EXPECT_EQ(ReadBytes(journal), "journal of a file that is gone");
    // The restored main file, the journal and the write-ahead log, the last two under their new
    // names.
    EXPECT_EQ(Files().size(), 3u) << ::testing::PrintToString(Files());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Mentions(log.Lines()[0], journal));
}

// With no main file to set aside, the unusable backup is still kept under a new name, and the
// whole event gives one error.
TEST_F(DatabaseRestoreTest, AMissingMainFileAndADamagedBackupStartEmpty) {
    WriteBytes(BackupPath(), std::string(3000, '\0'));
    LogCapture log;
    EXPECT_TRUE(PacksSeenByTheGame().empty());
    EXPECT_FALSE(OnlyFileSetAside("data.sqlite.bak.damaged-").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(DatabaseRestoreTest, NamesAlreadyTakenAreNotOverwritten) {
    // Two damaged files within the same second must both survive.
    for (int round = 0; round < 2; ++round) {
        WriteBytes(DatabasePath(), "damage " + std::to_string(round));
        Testing::QuietLog damageIsReported;
        // Run is called directly because a connection would create a new main file. This way the
        // name is free again for the next round, and the folder ends up holding only the files set
        // aside.
        DatabaseRestore::Run(DatabasePath());
    }
    std::vector<std::string> contents;
    for (const auto& name : Files())
        contents.push_back(ReadBytes(folder / name));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"damage 0", "damage 1"}));
}

// A directory in the backup's place cannot be opened as a database, which differs from a damaged
// backup: nothing is known about its content. Both files have to be examined before either is
// moved, so the failure leaves the folder as it was.
TEST_F(DatabaseRestoreTest, ABackupThatCannotBeExaminedStopsEverythingBeforeAMove) {
    WriteBytes(DatabasePath(), "damaged");
    std::filesystem::create_directory(BackupPath());
    EXPECT_THROW(SQLConnection connection(DatabasePath()), std::exception);
    EXPECT_EQ(Files(), (std::vector<std::string>{"data.sqlite", "data.sqlite.bak"}));
    EXPECT_EQ(ReadBytes(DatabasePath()), "damaged");
}

TEST_F(DatabaseRestoreTest, NoByteContentCrashesTheGame) {
    // Flips random bytes of a real save; whatever comes of it, opening and reading either works
    // or raises, and what was set aside is kept.
    MakeSave(DatabasePath(), "pack");
    SQLConnection(DatabasePath()).WriteConVars({{"player_gold", "50"}, {"player_cash", "12.5"}});
    const std::string sound = ReadBytes(DatabasePath());
    // A fixed seed makes every run repeat the same damage, since the standard defines this
    // generator's sequence. Taking remainders keeps that true across libraries, which the standard
    // distributions would not.
    std::mt19937 random(20240607);
    for (int round = 0; round < 60; ++round) {
        std::string bytes = sound;
        // Between 1 and 40 bytes are overwritten per round. A position may be hit twice or receive
        // the value it already had.
        const int flips = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < flips; ++i)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        // Removes what the previous round left, including files set aside, so that at most this
        // round's file can be found below. Files returns a finished list, so deleting while
        // looping over it is fine.
        for (const auto& name : Files())
            std::filesystem::remove(folder / name);
        WriteBytes(DatabasePath(), bytes);
        Testing::QuietLog damageIsReported;
        // An exception is an accepted outcome, whether from opening, reading or writing. The test
        // is after crashes and lost data, not a particular result.
        try {
            SQLConnection connection(DatabasePath());
            (void)connection.GetConVars();
            (void)connection.GetSkinsPacks();
            (void)connection.LoadTokens();
            (void)connection.GetShopElements();
            (void)connection.GetSkins();
            (void)connection.GetAccessories();
            (void)connection.FetchAchievments();
            connection.WriteSkinsPacks({"after"});
        } catch (const std::exception&) {
        }
        // An unchanged main file needs no further check. A changed one may simply have taken the
        // write above, in which case nothing was set aside; if something was, it must equal the
        // damaged input.
        if (!std::filesystem::exists(DatabasePath()) || ReadBytes(DatabasePath()) != bytes) {
            const auto aside = OnlyFileSetAside("data.sqlite.damaged-");
            if (!aside.empty()) {
                EXPECT_EQ(ReadBytes(aside), bytes);
            }
        }
    }
}

} // namespace
} // namespace Quorlan::Tapstride::SQL

#include <sys/wait.h>
#include <unistd.h>

#include "persistence/Durability.h"
#include "persistence/Schema.h"
#include "persistence/sqlite/Database.h"

namespace Quorlan::Tapstride::SQL {
namespace {

/// A first launch that dies while it creates the tables: before its journal reached the disk, or after
/// SQLite had already written pages of the new file (a small cache forces it to).
class InterruptedFirstLaunchTest : public DatabaseRestoreTest, public ::testing::WithParamInterface<bool> {
protected:
    // Returns void because the fatal assertions of GoogleTest require it. The work happens in a
    // child process, so that it can end abruptly without taking the test with it.
    void DieCreatingTables(bool pagesWritten) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Database database(DatabasePath(), Database::OpenMode::ReadWriteCreate);
            Durability::Apply(database);
            // A cache of two pages makes SQLite write changed pages to the file before any commit.
            // This has to be set before the transaction fills the cache.
            if (pagesWritten) database.Execute("PRAGMA cache_size = 2");
            database.Execute("BEGIN");
            for (std::string_view statement : Schema::CreateStatements)
                database.Execute(statement);
            if (pagesWritten) {
                // Each row holds 600 hexadecimal characters, so 200 rows make about 120,000, far
                // beyond two pages of the default size.
                for (int i = 0; i < 200; ++i)
                    database.Execute("INSERT INTO `skins_packs` VALUES (hex(randomblob(300)))");
            }
            // Returning instead would run the destructor of the database, which closes it and
            // rolls back, and the child would then carry on with the rest of the test.
            _exit(0); // no commit, no close: as a kill leaves it
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        // The leftover journal is what the test depends on: without it there would be no
        // interrupted transaction to recover from.
        ASSERT_TRUE(std::filesystem::exists(DatabasePath().string() + "-journal"));
    }
};

TEST_P(InterruptedFirstLaunchTest, IsAFirstStartNotADamagedFile) {
    DieCreatingTables(GetParam());
    // Confirms that the small cache had its effect. Otherwise both parameters would test the same
    // situation.
    if (GetParam()) {
        ASSERT_GT(std::filesystem::file_size(DatabasePath()), 0u);
    }
    LogCapture log;
    EXPECT_TRUE(PacksSeenByTheGame().empty());
    // Neither a journal nor a file set aside remains: the unfinished transaction is undone and the
    // tables are created anew, without an error in the log.
    EXPECT_EQ(Files(), std::vector<std::string>{"data.sqlite"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Turns the flag into a readable test name, false being the case in which no pages were forced out
// to the file.
INSTANTIATE_TEST_SUITE_P(Moments, InterruptedFirstLaunchTest, ::testing::Values(false, true), [](const auto& testInfo) {
    return testInfo.param ? "after_pages_were_written" : "before_the_journal_was_flushed";
});

} // namespace
} // namespace Quorlan::Tapstride::SQL
