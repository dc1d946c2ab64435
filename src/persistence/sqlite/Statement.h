#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Quorlan::Tapstride::SQL {

/// One prepared statement, handed out by Database::Prepare for the length of one operation.
///
/// Parameters are bound by their names as written in the SQL (":name" or "@name"); a name the
/// statement does not have is a programming error and raises std::invalid_argument. Columns are
/// read by position from the current row and are strict about their storage class, so a value
/// the game never writes (a text where a number belongs, a NULL) raises std::invalid_argument
/// instead of quietly turning into 0.
///
/// Whatever happens, the destructor leaves the statement reset with no bindings, so the next
/// operation that uses the same SQL starts clean and no read transaction is left open.
class Statement {
public:
    /// The storage class of a value in the current row.
    enum class ColumnKind { Integer, Real, Text, Blob, Null };

    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& BindInteger(std::string_view name, std::int64_t value);
    /// Booleans are stored as the integers 1 and 0.
    Statement& BindBoolean(std::string_view name, bool value);
    Statement& BindText(std::string_view name, std::string_view value);
    Statement& BindNull(std::string_view name);

    /// Advances to the next row: true when a row is ready to read, false when the statement is done.
    bool Step();
    /// Runs a statement that returns no rows to completion, then makes it ready to run again
    /// with the same bindings.
    void Run();
    /// Makes the statement ready to run again; bindings are kept.
    void Reset();

    [[nodiscard]] int ColumnCount() const;
    [[nodiscard]] ColumnKind ColumnType(int column) const;
    [[nodiscard]] bool ColumnIsNull(int column) const { return ColumnType(column) == ColumnKind::Null; }
    /// Text of a text or numeric value (numbers in SQLite's own text form); NULL and blobs raise.
    [[nodiscard]] std::string ColumnText(int column) const;
    /// An integer value within 32 bits; anything else raises (std::out_of_range when too large).
    [[nodiscard]] std::int32_t ColumnInt32(int column) const;
    /// An integer column of any size; anything else raises std::invalid_argument as ColumnInt32 does.
    [[nodiscard]] std::int64_t ColumnInt64(int column) const;
    /// An integer value: 0 is false, anything else true; other storage classes raise.
    [[nodiscard]] bool ColumnBoolean(int column) const;

    [[nodiscard]] std::string_view Sql() const { return sql; }

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* handle, bool* inUse);

    int ParameterIndex(std::string_view name) const;
    void CheckBind(int result, std::string_view name) const;
    void CheckColumn(int column) const;
    [[noreturn]] void ThrowWrongKind(int column, const char* expected) const;

    sqlite3* db;
    sqlite3_stmt* handle;
    bool* inUse;          // the cache's flag for this statement; null for a one-off statement that this object owns
    std::string_view sql; // owned by the prepared statement itself
};

} // namespace Quorlan::Tapstride::SQL
