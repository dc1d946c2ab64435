#include "persistence/sqlite/SqliteError.h"

#include <sqlite3.h>

namespace Quorlan::Tapstride::SQL {

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), extendedCode(code) {}

SqliteError SqliteError::FromConnection(sqlite3* db, int result, std::string_view context) {
    // The connection's message is the most precise one, but it is only about this failure
    // when its code matches; otherwise fall back to the generic text of the code.
    int extended = db ? sqlite3_extended_errcode(db) : result;
    if ((extended & 0xff) != (result & 0xff)) extended = result;
    const char* detail = db && extended == sqlite3_extended_errcode(db) ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    std::string message(context);
    message += ": ";
    message += detail ? detail : "unknown SQLite error";
    return SqliteError(extended, message);
}

} // namespace Quorlan::Tapstride::SQL
