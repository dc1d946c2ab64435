/*
 * Wraps one prepared SQLite statement: parameters are bound by name, rows stepped through, and
 * columns read with strict checks of their stored type. Database::Prepare creates the object; the
 * caller binds, then either calls Run or loops on Step and reads columns while it returns true.
 * Destruction hands the statement back to the connection's cache or finalizes it. Unreadable
 * values raise std::invalid_argument or std::out_of_range, which a caller can handle per row,
 * while failures of SQLite itself raise SqliteError.
 */
#include "persistence/sqlite/Statement.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "persistence/sqlite/SqliteError.h"

namespace Quorlan::Tapstride::SQL {

namespace {
const char* KindName(int type) {
    switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real number";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "a blob";
    default: return "NULL";
    }
}
} // namespace

// A null `cacheInUse` marks a one-off statement that this object must finalize; otherwise the flag
// belongs to the cache entry and is cleared on release.
Statement::Statement(sqlite3* connection, sqlite3_stmt* prepared, bool* cacheInUse)
    : db(connection), handle(prepared), inUse(cacheInUse), sql(sqlite3_sql(prepared)) {}

Statement::Statement(Statement&& other) noexcept
    : db(other.db), handle(other.handle), inUse(other.inUse), sql(other.sql) {
    // Emptied so that the source's destructor does nothing; otherwise the statement would be
    // released twice, the first time while the new owner still uses it.
    other.handle = nullptr;
    other.inUse = nullptr;
}

Statement::~Statement() {
    if (!handle) return;
    if (inUse) {
        // Back to the cache: a statement left mid-way would keep its read lock.
        sqlite3_reset(handle);
        // A reset keeps the bound values. Without this, the next user of the same SQL would
        // inherit any parameter it did not bind itself.
        sqlite3_clear_bindings(handle);
        *inUse = false;
    } else {
        sqlite3_finalize(handle);
    }
}

int Statement::ParameterIndex(std::string_view name) const {
    // SQLite needs a terminated string, which a string_view does not promise. The name includes
    // its prefix, as in "@name".
    const std::string terminated(name);
    const int index = sqlite3_bind_parameter_index(handle, terminated.c_str());
    // Parameter indexes start at 1, so 0 means not found. WriteEach binds the same names to its
    // insert and its update, so both SQL texts must mention every one of them.
    if (index == 0) {
        throw std::invalid_argument("statement has no parameter " + terminated + ": " + std::string(sql));
    }
    return index;
}

void Statement::CheckBind(int result, std::string_view name) const {
    if (result != SQLITE_OK) {
        throw SqliteError::FromConnection(db, result, "binding " + std::string(name) + " of " + std::string(sql));
    }
}

Statement& Statement::BindInteger(std::string_view name, std::int64_t value) {
    CheckBind(sqlite3_bind_int64(handle, ParameterIndex(name), value), name);
    return *this;
}

Statement& Statement::BindBoolean(std::string_view name, bool value) {
    // Stored as integer 1 or 0, because ColumnBoolean accepts nothing but integers.
    return BindInteger(name, value ? 1 : 0);
}

Statement& Statement::BindText(std::string_view name, std::string_view value) {
    // SQLITE_TRANSIENT: SQLite copies the text, so the caller's buffer may go at once.
    CheckBind(
        sqlite3_bind_text64(handle, ParameterIndex(name), value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        name);
    return *this;
}

Statement& Statement::BindNull(std::string_view name) {
    CheckBind(sqlite3_bind_null(handle, ParameterIndex(name)), name);
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(handle);
    if (result == SQLITE_ROW) return true;
    // The end of the rows does not reset the statement; Run or the destructor does that.
    if (result == SQLITE_DONE) return false;
    // Reset at once so that the failed statement releases what it holds; the error
    // stays readable on the connection.
    sqlite3_reset(handle);
    throw SqliteError::FromConnection(db, result, std::string(sql));
}

void Statement::Run() {
    while (Step()) {
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so this lets
    // a loop bind the next element. The old bindings stay until overwritten.
    Reset();
}

void Statement::Reset() {
    // The result is ignored because it only repeats the error of the last step, which Step has
    // already thrown.
    sqlite3_reset(handle);
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(handle);
}

void Statement::CheckColumn(int column) const {
    // SQLite leaves reads outside the result undefined, so the index is checked first: in a
    // four-column row, 3 passes and 4 raises.
    if (column < 0 || column >= ColumnCount()) {
        throw std::out_of_range("column " + std::to_string(column) + " is not in the result of " + std::string(sql));
    }
}

void Statement::ThrowWrongKind(int column, const char* expected) const {
    const char* name = sqlite3_column_name(handle, column);
    throw std::invalid_argument("column " + std::to_string(column) + " (" + (name ? name : "?") + ") holds " +
                                KindName(sqlite3_column_type(handle, column)) + " where " + expected +
                                " was expected: " + std::string(sql));
}

Statement::ColumnKind Statement::ColumnType(int column) const {
    CheckColumn(column);
    // To be asked before the value is read as text, since SQLite leaves the type undefined after a
    // conversion.
    switch (sqlite3_column_type(handle, column)) {
    case SQLITE_INTEGER: return ColumnKind::Integer;
    case SQLITE_FLOAT: return ColumnKind::Real;
    case SQLITE_TEXT: return ColumnKind::Text;
    case SQLITE_BLOB: return ColumnKind::Blob;
    default: return ColumnKind::Null;
    }
}

std::string Statement::ColumnText(int column) const {
    CheckColumn(column);
    const int type = sqlite3_column_type(handle, column);
    // Integers and reals pass and are converted: a shop count stored as the integer 250 arrives as
    // "250".
    if (type == SQLITE_NULL || type == SQLITE_BLOB) ThrowWrongKind(column, "a text");
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    // Asked after sqlite3_column_text, whose conversion settles the length in bytes.
    const int size = sqlite3_column_bytes(handle, column);
    if (!text) throw std::bad_alloc(); // SQLite could not convert the value for lack of memory
    return std::string(text, static_cast<std::size_t>(size));
}

std::int32_t Statement::ColumnInt32(int column) const {
    CheckColumn(column);
    // SQLite would quietly convert other kinds, turning the text "abc" into 0, so they are
    // refused.
    if (sqlite3_column_type(handle, column) != SQLITE_INTEGER) ThrowWrongKind(column, "an integer");
    // Read at full width and then checked, because sqlite3_column_int would cut 2147483648 down
    // without an error.
    const sqlite3_int64 value = sqlite3_column_int64(handle, column);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throw std::out_of_range("column " + std::to_string(column) + " holds " + std::to_string(value) +
                                ", too large for 32 bits: " + std::string(sql));
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t Statement::ColumnInt64(int column) const {
    CheckColumn(column);
    if (sqlite3_column_type(handle, column) != SQLITE_INTEGER) ThrowWrongKind(column, "an integer");
    return sqlite3_column_int64(handle, column);
}

bool Statement::ColumnBoolean(int column) const {
    CheckColumn(column);
    if (sqlite3_column_type(handle, column) != SQLITE_INTEGER) ThrowWrongKind(column, "a boolean (integer)");
    // Any nonzero integer counts as true, so a stored 2 reads the same as 1.
    return sqlite3_column_int64(handle, column) != 0;
}

} // namespace Quorlan::Tapstride::SQL
