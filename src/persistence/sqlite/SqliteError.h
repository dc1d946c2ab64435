#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace Quorlan::Tapstride::SQL {

/// A failure reported by SQLite. Keeps the extended result code so callers can tell a
/// damaged file (SQLITE_CORRUPT, SQLITE_NOTADB) from a busy or unwritable one.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int extendedCode, const std::string& message);

    [[nodiscard]] int ExtendedCode() const { return extendedCode; }
    /// The primary result code (SQLITE_CORRUPT, SQLITE_BUSY, ...).
    [[nodiscard]] int Code() const { return extendedCode & 0xff; }

    /// Builds the error from the connection's last failure: "<context>: <sqlite message>".
    static SqliteError FromConnection(sqlite3* db, int result, std::string_view context);

private:
    int extendedCode;
};

} // namespace Quorlan::Tapstride::SQL
