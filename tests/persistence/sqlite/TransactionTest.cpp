/*
 * Checks transaction scopes nested on one Database. Constructing a Transaction opens a scope or
 * joins the one already open; Commit() ends it successfully, and a destructor reached without a
 * commit rolls it back. Insert writes through the database under test while Stored reads through
 * another connection, so comparing the two shows what has reached the file.
 */
#include "persistence/sqlite/Transaction.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "persistence/DatabaseFolder.h"
#include "persistence/sqlite/Database.h"
#include "persistence/sqlite/SqliteError.h"

namespace Quorlan::Tapstride::SQL {
namespace {

class TransactionTest : public Testing::DatabaseFolder {
protected:
    void SetUp() override {
        DatabaseFolder::SetUp();
        database = std::make_unique<Database>(DatabasePath(), Database::OpenMode::ReadWriteCreate);
        database->Execute("CREATE TABLE t (v)");
    }
    void TearDown() override {
        database.reset();
        DatabaseFolder::TearDown();
    }

    // Outside any scope the insert commits by itself, which one test uses to prepare a row.
    void Insert(int value) { database->Prepare("INSERT INTO t VALUES (:v)").BindInteger(":v", value).Run(); }
    /// The values as another connection sees them: only what reached the file.
    std::string Stored() { return QueryText(DatabasePath(), "SELECT coalesce(group_concat(v, ','), '') FROM t"); }

    std::unique_ptr<Database> database;
};

TEST_F(TransactionTest, OnlyTheOutermostCommitReachesTheFile) {
    {
        Transaction outer(*database);
        Insert(1);
        {
            Transaction inner(*database);
            EXPECT_FALSE(inner.IsOutermost());
            Insert(2);
            inner.Commit();
        }
        // The inner commit has merely handed its row to the outer scope, so the other connection
        // still sees an empty table.
        EXPECT_EQ(Stored(), "");
        outer.Commit();
    }
    EXPECT_EQ(Stored(), "1,2");
    EXPECT_EQ(database->TransactionDepth(), 0);
}

TEST_F(TransactionTest, AnOuterRollbackUndoesCommittedInnerScopes) {
    {
        Transaction outer(*database);
        // Destructors run in reverse order, so `inner` goes first, already committed, and then
        // `outer` rolls back and takes the inner row with it.
        Transaction inner(*database);
        Insert(1);
        inner.Commit();
    }
    EXPECT_EQ(Stored(), "");
    EXPECT_FALSE(database->InTransaction());
}

TEST_F(TransactionTest, AnInnerRollbackKeepsTheOuterWork) {
    Transaction outer(*database);
    Insert(1);
    {
        Transaction inner(*database);
        Insert(2);
        // At the end of the block `innermost` is destroyed before `inner`, undoing 3 and then 2.
        // The outer scope goes on and 4 joins 1.
        Transaction innermost(*database);
        Insert(3);
    }
    Insert(4);
    outer.Commit();
    EXPECT_EQ(Stored(), "1,4");
}

TEST_F(TransactionTest, ScopesMustEndInnermostFirst) {
    Transaction outer(*database);
    Transaction inner(*database);
    // The refusal must change nothing: both scopes can still commit in the right order. A second
    // commit of a finished scope is refused as well.
    EXPECT_THROW(outer.Commit(), std::logic_error);
    inner.Commit();
    outer.Commit();
    EXPECT_THROW(outer.Commit(), std::logic_error);
}

TEST_F(TransactionTest, AWriteLockHeldElsewhereFailsAtTheStart) {
    Database other(DatabasePath(), Database::OpenMode::ReadWrite);
    other.Execute("BEGIN IMMEDIATE");
    try {
        // The other handle holds the write lock, so the constructor itself throws. The caller
        // learns this before any work is done, not at the first insert.
        Transaction blocked(*database);
        FAIL() << "began a transaction under another writer's lock";
    } catch (const SqliteError& error) {
        EXPECT_EQ(error.Code(), SQLITE_BUSY);
    }
    // No destructor runs for an object whose constructor threw, so the constructor may not leave
    // the depth raised.
    EXPECT_EQ(database->TransactionDepth(), 0);
    other.Execute("ROLLBACK");
}

TEST_F(TransactionTest, ACommitThatFailsIsReportedAndRolledBack) {
    Database reader(DatabasePath(), Database::OpenMode::ReadOnly);
    Insert(1);
    reader.Execute("BEGIN");
    EXPECT_EQ(reader.QueryText("SELECT count(*) FROM t"), "1"); // holds a shared lock from here on
    {
        Transaction transaction(*database);
        // The insert works beside a reader; it is the commit that needs the file alone.
        Insert(2);
        EXPECT_THROW(transaction.Commit(), SqliteError);
    }
    reader.Execute("COMMIT");
    // After the failed commit no transaction may remain, and the file holds just the row inserted
    // before.
    EXPECT_FALSE(database->InTransaction());
    EXPECT_EQ(Stored(), "1");
}

TEST_F(TransactionTest, NothingJoinsATransactionThatSqliteAlreadyEnded) {
    Transaction outer(*database);
    Insert(1);
    database->Execute("ROLLBACK"); // what SQLite does by itself after a full disk or an I/O error
    // SQLite has no transaction any more, although `outer` still exists. Joining is refused, since
    // the new scope's rows would have nothing to belong to.
    EXPECT_THROW(Transaction joined(*database), std::logic_error);
    // Committing must report the loss and not pretend that the row was saved.
    EXPECT_THROW(outer.Commit(), SqliteError);
    EXPECT_EQ(Stored(), "");
}

} // namespace
} // namespace Quorlan::Tapstride::SQL
