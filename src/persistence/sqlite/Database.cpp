#include "persistence/sqlite/Database.h"

#include <stdexcept>

#include <sqlite3.h>

#include "persistence/sqlite/SqliteError.h"

namespace Quorlan::Tapstride::SQL {

namespace {
int FlagsFor(Database::OpenMode mode) {
    // FULLMUTEX is not needed: only the main thread uses a connection.
    constexpr int common = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Database::OpenMode::ReadWriteCreate: return common | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    case Database::OpenMode::ReadWrite: return common | SQLITE_OPEN_READWRITE;
    case Database::OpenMode::ReadOnly: return common | SQLITE_OPEN_READONLY;
    }
    return common | SQLITE_OPEN_READONLY;
}

bool OnlySpaceLeft(const char* tail, const char* end) {
    for (; tail < end; ++tail) {
        if (*tail != ' ' && *tail != '\t' && *tail != '\n' && *tail != '\r' && *tail != ';') return false;
    }
    return true;
}

// Prepares exactly one statement: empty SQL or a second statement behind the first would
// otherwise be accepted and silently not run.
sqlite3_stmt* PrepareOne(sqlite3* db, std::string_view sql, unsigned flags) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int result = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &statement, &tail);
    if (result != SQLITE_OK) throw SqliteError::FromConnection(db, result, std::string(sql));
    if (!statement) throw std::invalid_argument("no SQL statement in: \"" + std::string(sql) + "\"");
    if (!OnlySpaceLeft(tail, sql.data() + sql.size())) {
        sqlite3_finalize(statement);
        throw std::invalid_argument("more than one SQL statement in: \"" + std::string(sql) + "\"");
    }
    return statement;
}
} // namespace

Database::Database(const std::filesystem::path& file, OpenMode mode) : path(file) {
    const int result = sqlite3_open_v2(file.c_str(), &handle, FlagsFor(mode), nullptr);
    if (result != SQLITE_OK) {
        SqliteError error = SqliteError::FromConnection(handle, result, "cannot open database " + file.string());
        sqlite3_close_v2(handle); // SQLite hands out a handle even when opening fails
        handle = nullptr;
        throw error;
    }
    sqlite3_extended_result_codes(handle, 1);
    // Someone else's short lock on the file (a backup tool, the sqlite3 shell) delays a statement instead of
    // failing it, which at start-up would fail the whole load.
    sqlite3_busy_timeout(handle, BusyTimeoutMilliseconds);
}

Database::~Database() {
    for (auto& [sql, cached] : statements)
        sqlite3_finalize(cached.handle);
    // An open transaction (only possible if a scope outlived its connection) is rolled back by close.
    sqlite3_close_v2(handle);
}

Statement Database::Prepare(std::string_view sql) {
    auto entry = statements.try_emplace(std::string(sql)).first;
    CachedStatement& cached = entry->second;
    if (!cached.inUse) {
        if (!cached.handle) {
            try {
                cached.handle = PrepareOne(handle, sql, SQLITE_PREPARE_PERSISTENT);
            } catch (...) {
                statements.erase(entry); // keep no entry for SQL that does not prepare
                throw;
            }
        }
        cached.inUse = true;
        return Statement(handle, cached.handle, &cached.inUse);
    }
    // The cached one is busy (the same SQL run inside its own loop): a one-off serves this use.
    return Statement(handle, PrepareOne(handle, sql, 0), nullptr);
}

void Database::Execute(std::string_view sql) {
    Prepare(sql).Run();
}

std::string Database::QueryText(std::string_view sql) {
    Statement statement = Prepare(sql);
    if (!statement.Step()) return {};
    return statement.ColumnIsNull(0) ? std::string() : statement.ColumnText(0);
}

std::vector<unsigned char> Database::Serialize() {
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(handle, "main", &size, 0);
    if (!image) {
        const int code = sqlite3_errcode(handle);
        throw SqliteError::FromConnection(handle, code == SQLITE_OK ? SQLITE_NOMEM : code,
                                          "cannot read database " + path.string());
    }
    std::vector<unsigned char> bytes(image, image + size);
    sqlite3_free(image);
    return bytes;
}

bool Database::IsReadOnly() const {
    return sqlite3_db_readonly(handle, "main") == 1;
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(handle) == 0;
}

} // namespace Quorlan::Tapstride::SQL
