/*
 * Holds the one SQLite connection and hands it out on demand. Construction runs the restore step,
 * opens the file and creates the tables, in that order; later work goes through Connection(),
 * which reopens the file if it was closed. Replacing, closing and imaging all refuse while a
 * transaction is open.
 */
#include "persistence/SQLConnection.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <sqlite3.h>

#include "config/GameSession.h"
#include "persistence/DatabaseRestore.h"
#include "persistence/Durability.h"
#include "persistence/PersistentDataDirectory.h"
#include "persistence/Schema.h"
#include "persistence/sqlite/Database.h"
#include "persistence/sqlite/SqliteError.h"

namespace Quorlan::Tapstride::SQL {

namespace {
/// SQLite's own messages rarely say which file they are about.
SqliteError NamingPath(const SqliteError& error, const std::filesystem::path& path) {
    // The extended code survives the rewording, so a handler can still tell causes apart.
    if (std::string_view(error.what()).find(path.string()) != std::string_view::npos) return error;
    return SqliteError(error.ExtendedCode(), "cannot open database " + path.string() + ": " + error.what());
}
} // namespace

SQLConnection& SQLConnection::Instance() {
    return Config::GameSession::Get().Ensure<SQLConnection>(
        [] { return std::make_unique<SQLConnection>(PersistentDataDirectory() / "data.sqlite"); });
}

void SQLConnection::ResetInstance() {
    Config::GameSession::Get().Drop<SQLConnection>();
}

SQLConnection::SQLConnection(std::filesystem::path file) : databasePath(std::move(file)) {
    // Must precede the open, which creates a missing file and would hide that the main one was
    // lost.
    DatabaseRestore::Run(databasePath);
    CreateConnection();
    CreateTables();
}

SQLConnection::~SQLConnection() = default;

void SQLConnection::OpenConnection() {
    if (!IsOpen()) CreateConnection();
}

void SQLConnection::CreateConnection() {
    if (connection && connection->TransactionDepth() > 0) {
        throw std::logic_error("cannot replace the connection to " + databasePath.string() +
                               " while a transaction is open");
    }
    // The old connection goes first, as it could block the journal mode switch below. If the open
    // then fails, IsOpen() is false and the next use tries again.
    connection.reset();

    std::error_code error;
    const auto status = std::filesystem::status(databasePath, error);
    // A missing file passes, because the open creates it; a directory is refused here.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw std::runtime_error("cannot open database " + databasePath.string() + ": it is not a regular file");
    }
    try {
        auto opened = std::make_unique<Database>(databasePath, Database::OpenMode::ReadWriteCreate);
        // SQLite quietly opens a write-protected file for reading only; every save would then fail.
        if (opened->IsReadOnly()) throw SqliteError(SQLITE_READONLY, "the file cannot be written");
        Durability::Apply(*opened);
        // Kept only once writable and with its durability settings applied; an earlier throw
        // discards it.
        connection = std::move(opened);
    } catch (const SqliteError& failure) {
        throw NamingPath(failure, databasePath);
    }
}

void SQLConnection::CloseConnection() {
    if (connection && connection->TransactionDepth() > 0) {
        throw std::logic_error("cannot close the connection to " + databasePath.string() +
                               " while a transaction is open");
    }
    connection.reset();
}

void SQLConnection::CreateTables() {
    Database& database = Connection();
    // One transaction for all tables: a file holding only some of them would be judged damaged at
    // the next start.
    Transaction transaction(database);
    for (std::string_view statement : Schema::CreateStatements)
        database.Execute(statement);
    transaction.Commit();
}

std::vector<unsigned char> SQLConnection::FileImage() {
    Database& database = Connection();
    if (database.TransactionDepth() > 0) {
        throw std::logic_error("cannot take an image of " + databasePath.string() + " while a transaction is open");
    }
    return database.Serialize();
}

Transaction SQLConnection::BeginTransaction() {
    return Transaction(Connection());
}

Database& SQLConnection::Connection() {
    OpenConnection();
    // Never null here, since OpenConnection() either leaves a connection or throws.
    return *connection;
}

} // namespace Quorlan::Tapstride::SQL
