#include "save/SaveGuardBackup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include <sqlite3.h>

#include "persistence/DatabaseCompanions.h"

namespace Quorlan::Tapstride::Save {

namespace {
namespace fs = std::filesystem;

[[noreturn]] void FailFile(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

[[noreturn]] void FailSqlite(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

Connection Open(const fs::path& path, int flags, const char* what) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection connection(db);
    if (result != SQLITE_OK) FailSqlite(db, std::string(what) + " " + path.string());
    return connection;
}

void Execute(sqlite3* db, const char* sql, const fs::path& path) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        FailSqlite(db, std::string("cannot prepare the backup ") + path.string());
    }
}

/// Flushes a file, or a directory's entries, to the disk.
void Sync(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) FailFile("cannot open for flushing", path, errno);
    if (fsync(descriptor) != 0) {
        const int error = errno;
        close(descriptor);
        FailFile("cannot flush", path, error);
    }
    close(descriptor);
}

/// What an interrupted earlier attempt may have left: the partial copy (and a journal beside it).
void RemoveLeftovers(const fs::path& partial) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    for (std::string_view suffix : SQL::DatabaseCompanions::Suffixes)
        fs::remove(SQL::DatabaseCompanions::Of(partial, suffix), ignored);
}

/// The whole database, page by page under SQLite's read lock, into a fresh file.
void CopyPages(const fs::path& database, const fs::path& partial) {
    // Read-only, and never created: a missing database must fail the save, not back up an empty file.
    Connection source = Open(database, SQLITE_OPEN_READONLY, "cannot read the database");
    Connection target = Open(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "cannot create the backup");
    // The copy is not live until it is renamed, and is flushed as a whole then: no journal, no syncs.
    Execute(target.get(), "PRAGMA journal_mode=OFF", partial);
    Execute(target.get(), "PRAGMA synchronous=OFF", partial);

    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!backup) FailSqlite(target.get(), "cannot start the backup " + partial.string());
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        FailSqlite(target.get(), "cannot copy " + database.string() + " to " + partial.string());
    }
    // Closing is where SQLite gives up the file; an error here means it may not be complete.
    sqlite3* handle = target.release();
    if (sqlite3_close(handle) != SQLITE_OK) {
        sqlite3_close_v2(handle);
        throw std::runtime_error("cannot finish the backup " + partial.string());
    }
}
} // namespace

fs::path SaveGuardBackup::PartialPath(const fs::path& backup) {
    fs::path partial = backup;
    partial += ".partial";
    return partial;
}

void SaveGuardBackup::Write(const fs::path& database, const fs::path& backup) {
    const fs::path partial = PartialPath(backup);
    RemoveLeftovers(partial);
    try {
        CopyPages(database, partial);
        Sync(partial, O_RDONLY);
        if (rename(partial.c_str(), backup.c_str()) != 0) FailFile("cannot replace the backup", backup, errno);
    } catch (...) {
        RemoveLeftovers(partial);
        throw;
    }
    // The rename is only lasting once the directory entry is on the disk too.
    fs::path folder = backup.parent_path();
    Sync(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

} // namespace Quorlan::Tapstride::Save
