#include "persistence/sqlite/Transaction.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "persistence/sqlite/Database.h"
#include "persistence/sqlite/SqliteError.h"

namespace Quorlan::Tapstride::SQL {

namespace {
std::string SavepointName(int level) {
    return "tapstride_" + std::to_string(level);
}
} // namespace

Transaction::Transaction(Database& db) : database(&db), level(db.transactionDepth + 1) {
    if (level == 1) {
        db.Execute("BEGIN IMMEDIATE");
    } else {
        // SQLite ends the whole transaction on its own after some failures (a full disk, an I/O
        // error). A savepoint opened now would silently start a new transaction outside the
        // enclosing scope, whose writes its release would commit on their own.
        if (!db.InTransaction()) {
            throw std::logic_error("the enclosing transaction on " + db.Path().string() +
                                   " was already rolled back");
        }
        db.Execute("SAVEPOINT " + SavepointName(level));
    }
    db.transactionDepth = level;
}

Transaction::Transaction(Transaction&& other) noexcept
    : database(other.database), level(other.level), open(other.open) {
    other.open = false;
}

Transaction::~Transaction() {
    if (open) Rollback();
}

void Transaction::Commit() {
    if (!open) throw std::logic_error("transaction already ended");
    if (database->transactionDepth != level) throw std::logic_error("a nested transaction is still open");
    database->Execute(level == 1 ? std::string("COMMIT") : "RELEASE " + SavepointName(level));
    open = false;
    database->transactionDepth = level - 1;
}

void Transaction::Rollback() noexcept {
    open = false;
    database->transactionDepth = level - 1;
    if (!database->InTransaction()) return; // SQLite already rolled everything back
    try {
        if (level == 1) {
            database->Execute("ROLLBACK");
        } else {
            const std::string name = SavepointName(level);
            database->Execute("ROLLBACK TO " + name);
            database->Execute("RELEASE " + name);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("rolling back a transaction on " + database->Path().string() + " failed: " + error.what());
    }
}

} // namespace Quorlan::Tapstride::SQL
