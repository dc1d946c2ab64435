#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "persistence/sqlite/Statement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Quorlan::Tapstride::SQL {

/// One open SQLite connection to one file; closed when the object goes.
///
/// Statements are prepared once per SQL text and kept for the life of the connection: the
/// game runs the same handful of statements at every save, and preparing them again each
/// time would cost more than the writes themselves.
class Database {
public:
    enum class OpenMode {
        ReadWriteCreate, // creates an empty database when the file does not exist
        ReadWrite,       // the file must exist
        ReadOnly,        // the file must exist; nothing is written, not even a rolled-back journal
    };

    /// How long a statement waits for another process's lock on the file before it fails.
    static constexpr int BusyTimeoutMilliseconds = 3000;

    /// Opens the file; raises SqliteError naming the path when SQLite cannot.
    Database(const std::filesystem::path& path, OpenMode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

    /// A statement for this SQL, ready to bind and step; released (reset, unbound) when it goes,
    /// which must be before this connection goes.
    Statement Prepare(std::string_view sql);
    /// Runs one statement that needs no parameters, discarding any rows it returns.
    void Execute(std::string_view sql);
    /// Runs a PRAGMA (or any statement) that answers with one text value.
    std::string QueryText(std::string_view sql);

    /// The whole database as one file image, read page by page inside one read transaction, so it is a
    /// consistent snapshot; the pages mostly come from the connection's cache. Raises SqliteError when it
    /// cannot be read. Not within a write transaction of this connection.
    [[nodiscard]] std::vector<unsigned char> Serialize();

    /// True when SQLite opened the file for reading only (a write-protected file opened read-write).
    [[nodiscard]] bool IsReadOnly() const;
    /// True while a transaction is open on this connection, whoever opened it.
    [[nodiscard]] bool InTransaction() const;
    /// How many Transaction scopes are open on this connection (0 when none).
    [[nodiscard]] int TransactionDepth() const { return transactionDepth; }

private:
    friend class Transaction;

    struct CachedStatement {
        sqlite3_stmt* handle = nullptr;
        bool inUse = false;
    };

    std::filesystem::path path;
    sqlite3* handle = nullptr;
    // Node-based, so a CachedStatement stays where it is while statements borrow its flag.
    std::unordered_map<std::string, CachedStatement> statements;
    int transactionDepth = 0;
};

} // namespace Quorlan::Tapstride::SQL
