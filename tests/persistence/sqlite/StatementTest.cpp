/*
 * Checks prepared statements: binding by name, strict column reads, and what remains after an
 * error or an unfinished read. A Statement comes from Database::Prepare, takes its values through
 * chained Bind calls, and is then either finished with Run() or stepped row by row. The tests
 * prepare the same SQL text repeatedly, so state left over from an earlier use would surface in a
 * later one.
 */
#include "persistence/sqlite/Statement.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

#include "persistence/DatabaseFolder.h"
#include "persistence/sqlite/Database.h"
#include "persistence/sqlite/SqliteError.h"

namespace Quorlan::Tapstride::SQL {
namespace {

class StatementTest : public Testing::DatabaseFolder {
protected:
    void SetUp() override {
        DatabaseFolder::SetUp();
        database = std::make_unique<Database>(DatabasePath(), Database::OpenMode::ReadWriteCreate);
        // The columns have no declared type, so SQLite keeps each value in the storage class it
        // was bound with. The unique key gives a simple way to make a step fail.
        database->Execute("CREATE TABLE t (k UNIQUE, v)");
    }
    void TearDown() override {
        database.reset();
        DatabaseFolder::TearDown();
    }
    std::unique_ptr<Database> database;
};

TEST_F(StatementTest, BindsNamedParametersOfBothSpellings) {
    // The name is passed with its prefix, exactly as it stands in the SQL.
    database->Prepare("INSERT INTO t VALUES (:k, @v)").BindText(":k", "a").BindInteger("@v", 7).Run();
    database->Prepare("INSERT INTO t VALUES (@k, :v)").BindText("@k", "b").BindBoolean(":v", true).Run();
    database->Prepare("INSERT INTO t VALUES (@k, @v)").BindText("@k", "c").BindNull("@v").Run();
    // Joining a NULL would make the whole text NULL and drop the row from the result; ifnull
    // prevents this, so the third row prints as "c=null".
    EXPECT_EQ(database->QueryText("SELECT group_concat(k || '=' || typeof(v) || ifnull(v, ''), ' ') FROM t"),
              "a=integer7 b=integer1 c=null");
    // A misspelt name is refused while binding. SQLite itself would leave the parameter unbound
    // and store NULL.
    EXPECT_THROW(database->Prepare("INSERT INTO t VALUES (@k, @v)").BindText("@key", "x"), std::invalid_argument);
}

TEST_F(StatementTest, ColumnsAreStrictAboutWhatTheyHold) {
    struct Case {
        const char* value; // SQL expression stored in v
        // In these three fields an empty optional means that the read must throw.
        std::optional<std::int32_t> asInt32;
        std::optional<bool> asBoolean;
        std::optional<std::string> asText;
    };
    // The two long integers test the edges: -2147483648 is the smallest 32-bit value and passes,
    // 2147483648 is one above the largest and fails as an int, yet still counts as true and reads
    // as text. The text '5' is not converted to a number.
    const Case cases[] = {
        {"5", 5, true, "5"},
        {"0", 0, false, "0"},
        {"-2147483648", INT32_MIN, true, "-2147483648"},
        {"2147483648", std::nullopt, true, "2147483648"},
        {"'5'", std::nullopt, std::nullopt, "5"},
        {"2.5", std::nullopt, std::nullopt, "2.5"},
        {"NULL", std::nullopt, std::nullopt, std::nullopt},
        {"x'00ff'", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is selected directly, so no column's type can alter it.
        Statement row = database->Prepare(std::string("SELECT ") + c.value);
        // Columns can be read only while a row is current, so the checks need this step to
        // succeed.
        ASSERT_TRUE(row.Step());
        if (c.asInt32)
            EXPECT_EQ(row.ColumnInt32(0), *c.asInt32);
        else
            EXPECT_ANY_THROW((void)row.ColumnInt32(0));
        if (c.asBoolean)
            EXPECT_EQ(row.ColumnBoolean(0), *c.asBoolean);
        else
            EXPECT_THROW((void)row.ColumnBoolean(0), std::invalid_argument);
        if (c.asText)
            EXPECT_EQ(row.ColumnText(0), *c.asText);
        else
            EXPECT_THROW((void)row.ColumnText(0), std::invalid_argument);
        // The row has a single column, number 0, so 1 is the first index out of range.
        EXPECT_THROW((void)row.ColumnText(1), std::out_of_range);
    }
}

TEST_F(StatementTest, AFailedStepLeavesTheStatementReusable) {
    const char* insert = "INSERT INTO t VALUES (@k, 1)";
    database->Prepare(insert).BindText("@k", "a").Run();
    try {
        database->Prepare(insert).BindText("@k", "a").Run();
        FAIL() << "a duplicate key was stored";
    } catch (const SqliteError& error) {
        // The error carries SQLite's result code and, in its message, the SQL text that failed.
        EXPECT_EQ(error.Code(), SQLITE_CONSTRAINT);
        EXPECT_NE(std::string(error.what()).find(insert), std::string::npos);
    }
    // A new key goes through after the failure. The final count is 2, since the duplicate stored
    // nothing.
    database->Prepare(insert).BindText("@k", "b").Run();
    EXPECT_EQ(database->QueryText("SELECT count(*) FROM t"), "2");
}

TEST_F(StatementTest, AReaderLeftMidWayHoldsNoLock) {
    for (const char* key : {"a", "b", "c"})
        database->Prepare("INSERT INTO t VALUES (@k, 1)").BindText("@k", key).Run();
    {
        Statement rows = database->Prepare("SELECT k FROM t");
        // One of three rows has been read when the block ends, so the destructor has to end the
        // read.
        ASSERT_TRUE(rows.Step());
    }
    Database other(DatabasePath(), Database::OpenMode::ReadWrite);
    // The delete needs the whole file to itself and would fail if the abandoned read still held
    // its shared lock.
    EXPECT_NO_THROW(other.Execute("DELETE FROM t"));
}

TEST_F(StatementTest, TheSameSqlCanRunInsideItsOwnLoop) {
    for (const char* key : {"a", "b"})
        database->Prepare("INSERT INTO t VALUES (@k, 1)").BindText("@k", key).Run();
    const char* select = "SELECT k FROM t ORDER BY k";
    std::string pairs;
    Statement outer = database->Prepare(select);
    while (outer.Step()) {
        // Each loop needs a position of its own. If both used the same one, the inner loop would
        // run the outer one to its end and the pairs would be incomplete.
        Statement inner = database->Prepare(select);
        while (inner.Step())
            pairs += outer.ColumnText(0) + inner.ColumnText(0) + " ";
    }
    EXPECT_EQ(pairs, "aa ab ba bb ");
}

TEST_F(StatementTest, PrepareTakesExactlyOneStatement) {
    EXPECT_THROW(database->Prepare("SELECT 1; SELECT 2"), std::invalid_argument);
    // A lone comment compiles without an error but yields no statement, so it needs a check apart
    // from SQLite's result code.
    EXPECT_THROW(database->Prepare("  -- nothing "), std::invalid_argument);
    EXPECT_THROW(database->Prepare("SELEKT 1"), SqliteError);
    // Blanks after the closing semicolon do not count as a second statement.
    EXPECT_NO_THROW(database->Prepare("SELECT 1;  \n"));
}

} // namespace
} // namespace Quorlan::Tapstride::SQL
