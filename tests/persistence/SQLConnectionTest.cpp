/*
 * Runs SQLConnection against real database files and checks how it opens, closes, reopens and
 * fails. A test typically acts through a connection on DatabasePath() and then judges the result
 * from outside it, by a query on the path, a second Database handle, the raw bytes or the list of
 * files in the folder. That list matters as much as the rows, because a leftover journal or a file
 * moved aside would show up there. The failure tests first spoil or lock the file and then compare
 * the text that OpeningError() returns.
 */
#include "persistence/SQLConnection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "config/GameSession.h"
#include "persistence/DatabaseFolder.h"
#include "persistence/Durability.h"
#include "persistence/Schema.h"
#include "persistence/sqlite/SqliteError.h"
#include "platform/Services.h"
#include "platform/storage/FakeDataDirectory.h"

namespace Quorlan::Tapstride::SQL {
namespace {

using ::testing::HasSubstr;

class SQLConnectionTest : public Testing::DatabaseFolder {
protected:
    /// The message of the error that opening the database raises (a test failure when it opens).
    std::string OpeningError() {
        // The connection is a local of the try block, so a database that does open is closed again
        // before the failure is reported.
        try {
            SQLConnection connection(DatabasePath());
        } catch (const std::exception& error) {
            return error.what();
        }
        // ADD_FAILURE records the failure and carries on, whereas FAIL() returns without a value
        // and does not compile in a function that returns a string.
        ADD_FAILURE() << "the database opened";
        return {};
    }
};

TEST_F(SQLConnectionTest, CreatesTheSevenTablesWithTheGamesStatements) {
    SQLConnection connection(DatabasePath());
    // SQLite keeps each CREATE statement as written, less its IF NOT EXISTS.
    std::string expected;
    for (std::string_view statement : Schema::CreateStatements) {
        std::string text(statement);
        // The 14 characters are the phrase with its leading space, so "CREATE TABLE IF NOT EXISTS
        // x" becomes "CREATE TABLE x". A statement without the phrase makes erase throw
        // std::out_of_range, which fails the test.
        text.erase(text.find(" IF NOT EXISTS"), 14);
        expected += text + "\n";
    }
    // One newline between the statements and one more at the end match the text built above, where
    // each statement is followed by its own.
    EXPECT_EQ(QueryText(DatabasePath(), "SELECT group_concat(sql, char(10)) || char(10) FROM sqlite_master "
                                        "WHERE type = 'table' ORDER BY rowid"),
              expected);
    EXPECT_EQ(Files(), std::vector<std::string>{"data.sqlite"});
}

TEST_F(SQLConnectionTest, TheSessionsInstanceLivesInThePlatformsDataDirectory) {
    auto& services = Platform::Services::Current();
    services.DataDirectory(nullptr);
    Config::GameSession session;
    EXPECT_THROW(SQLConnection::Instance(), std::logic_error); // no data directory yet, and no instance made

    services.DataDirectory(std::make_unique<Platform::FakeDataDirectory>(folder));
    // The call that threw a moment ago must succeed now, so a failed attempt may not be
    // remembered. Asking twice gives the same address.
    SQLConnection& shared = SQLConnection::Instance();
    EXPECT_EQ(shared.DatabasePath(), folder / "data.sqlite");
    EXPECT_EQ(&SQLConnection::Instance(), &shared);
    EXPECT_TRUE(std::filesystem::exists(folder / "data.sqlite"));
    // The fake directory points at this test's own folder, so it is taken out again before the
    // test ends.
    services.DataDirectory(nullptr);
}

TEST_F(SQLConnectionTest, OpeningAgainKeepsTablesAndRows) {
    // The temporary connection is destroyed at the end of this statement, so the file is closed
    // before the next line opens it.
    SQLConnection(DatabasePath()).WriteSkinsPacks({"street"});
    SQLConnection again(DatabasePath());
    // Creating the tables once more must be harmless; IF NOT EXISTS makes SQLite pass over those
    // already there, and the row count below would grow if anything were made twice.
    again.CreateTables();
    EXPECT_EQ(again.GetSkinsPacks(), std::vector<std::string>{"street"});
    EXPECT_EQ(QueryText(DatabasePath(), "SELECT count(*) FROM sqlite_master"),
              "14"); // 7 tables and their 7 unique keys
}

TEST_F(SQLConnectionTest, TableOperationsReopenAClosedConnection) {
    SQLConnection connection(DatabasePath());
    connection.CloseConnection();
    EXPECT_FALSE(connection.IsOpen());
    // Nobody reopens the connection by hand here: the writer does it, and after the next close the
    // reader does the same.
    connection.AddCompletedAchievment("tapper_1");
    EXPECT_TRUE(connection.IsOpen());
    connection.CloseConnection();
    EXPECT_EQ(connection.FetchAchievments(), std::vector<std::string>{"tapper_1"});
    // Opening an open connection is allowed, and the stored row is still there exactly once
    // afterwards.
    connection.OpenConnection();
    connection.OpenConnection();
    EXPECT_EQ(connection.FetchAchievments().size(), 1u);
}

TEST_F(SQLConnectionTest, TheConnectionStaysWhileATransactionIsOpen) {
    SQLConnection connection(DatabasePath());
    {
        Transaction save = connection.BeginTransaction();
        connection.WriteSkinsPacks({"street"});
        // Closing or replacing the connection now would pull the database from under `save`. Both
        // calls are refused and leave the transaction intact, as the commit below shows.
        EXPECT_THROW(connection.CloseConnection(), std::logic_error);
        EXPECT_THROW(connection.CreateConnection(), std::logic_error);
        save.Commit();
    }
    connection.CloseConnection();
    EXPECT_EQ(connection.GetSkinsPacks(), std::vector<std::string>{"street"});
}

TEST_F(SQLConnectionTest, CommitsDeleteTheirJournalAndLeaveNoWriteAheadLog) {
    // A file someone switched to WAL: the game's connection puts it back to a rollback journal,
    // so that the main file alone holds every committed save (the backup copies only that file).
    {
        SQLConnection(DatabasePath()).WriteSkinsPacks({"street"});
        Database external(DatabasePath(), Database::OpenMode::ReadWrite);
        ASSERT_EQ(external.QueryText("PRAGMA journal_mode=WAL"), "wal");
    }
    SQLConnection connection(DatabasePath());
    connection.WriteSkinsPacks({"runner"});
    EXPECT_EQ(Files(), std::vector<std::string>{"data.sqlite"});
    // These two header bytes are the write and read format versions; a file in WAL mode has 2 in
    // both.
    EXPECT_EQ(ReadBytes(DatabasePath()).substr(18, 2), std::string("\x01\x01", 2)); // rollback-journal format
}

TEST_F(SQLConnectionTest, DurabilitySettingsAreThoseAskedFor) {
    Database database(DatabasePath(), Database::OpenMode::ReadWriteCreate);
    Durability::Apply(database);
    // Both settings are read through the handle they were applied to, because `synchronous`
    // belongs to a connection and is not stored in the file.
    EXPECT_EQ(database.QueryText("PRAGMA journal_mode"), "delete");
    EXPECT_EQ(database.QueryText("PRAGMA synchronous"), "2"); // FULL
}

TEST_F(SQLConnectionTest, AFileThatCannotBeOpenedRaisesAnErrorNamingIt) {
    // A directory under the database's name cannot be opened as a file, whoever runs the test. The
    // checks below make sure it is neither removed nor replaced.
    std::filesystem::create_directory(DatabasePath());
    EXPECT_THAT(OpeningError(), HasSubstr(DatabasePath().string()));
    EXPECT_EQ(Files(), std::vector<std::string>{"data.sqlite"});
    EXPECT_TRUE(std::filesystem::is_directory(DatabasePath()));
}

TEST_F(SQLConnectionTest, AWriteProtectedFileRaisesAnErrorNamingIt) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    SQLConnection(DatabasePath()).WriteSkinsPacks({"street"});
    // Setting owner_read alone drops the write permission. The folder itself stays writable, so a
    // connection that moved the file aside and started afresh would be caught by the file list.
    std::filesystem::permissions(DatabasePath(), std::filesystem::perms::owner_read);
    EXPECT_THAT(OpeningError(), HasSubstr(DatabasePath().string()));
    EXPECT_EQ(Files(), std::vector<std::string>{"data.sqlite"});
}

TEST_F(SQLConnectionTest, AFileLockedElsewhereIsNotTakenForDamage) {
    SQLConnection(DatabasePath()).WriteSkinsPacks({"street"});
    {
        Database other(DatabasePath(), Database::OpenMode::ReadWrite);
        // With a rollback journal an exclusive transaction keeps out readers as well as writers,
        // so opening fails even if it merely looks at the tables.
        other.Execute("BEGIN EXCLUSIVE");
        other.Execute("DELETE FROM skins_packs");
        const std::string error = OpeningError();
        EXPECT_THAT(error, HasSubstr(DatabasePath().string()));
        EXPECT_THAT(error, HasSubstr("locked"));
        // The rollback brings back the deleted row and clears the journal, so the checks below see
        // the file as it was before the lock.
        other.Execute("ROLLBACK");
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"data.sqlite"});
    EXPECT_EQ(SQLConnection(DatabasePath()).GetSkinsPacks(), std::vector<std::string>{"street"});
}

} // namespace
} // namespace Quorlan::Tapstride::SQL
