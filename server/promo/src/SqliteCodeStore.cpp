/*
 * Keeps codes and their redemptions in two SQLite tables, over one connection that m_mutex gives
 * to one thread at a time. redeem() opens a write transaction around redeemLocked(), so the
 * checks, the redemption row and the counter belong to one step. The public operations take the
 * mutex themselves; exec() and redeemLocked() do not, so neither may be called on a shared store
 * without it. Statements are locals that finalise themselves, and SQL failures are reported as
 * StoreError.
 */
#include "SqliteCodeStore.h"

#include <sqlite3.h>

#include <memory>

namespace promo {
namespace {

// Run at each opening, hence IF NOT EXISTS. NULL in expires_at or max_redemptions means no expiry
// or no limit. The key on (code, device_hash) lets a device redeem a code once, even if a check
// before the insert were lost.
constexpr const char* kSqliteSchema = R"sql(
CREATE TABLE IF NOT EXISTS promo_codes (
    code TEXT PRIMARY KEY,
    type INTEGER NOT NULL,
    amount REAL NOT NULL,
    active INTEGER NOT NULL DEFAULT 1,
    expires_at INTEGER,
    max_redemptions INTEGER,
    redemptions INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS promo_redemptions (
    code TEXT NOT NULL REFERENCES promo_codes(code),
    device_hash TEXT NOT NULL,
    redeemed_at INTEGER NOT NULL,
    PRIMARY KEY (code, device_hash)
);
)sql";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* raw = nullptr;
    // On failure SQLite leaves raw null, so there is nothing to finalise before throwing.
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        throw StoreError(std::string("SQLite: ") + sqlite3_errmsg(db));
    }
    return Statement(raw);
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive this call.
    // Parameter indexes start at 1, while column indexes start at 0.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void bindOptional(sqlite3_stmt* statement, int index, const std::optional<std::int64_t>& value)
{
    if (value) {
        sqlite3_bind_int64(statement, index, *value);
    } else {
        // Absent must not be stored as 0, which would read back as a time long past or a limit
        // already reached.
        sqlite3_bind_null(statement, index);
    }
}

std::optional<std::int64_t> columnOptional(sqlite3_stmt* statement, int index)
{
    // sqlite3_column_int64 gives 0 for NULL, so the type has to be asked first.
    if (sqlite3_column_type(statement, index) == SQLITE_NULL) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement, index);
}

// For statements that return no rows; a broken constraint or a lock not obtained in time ends up
// here as an exception.
void stepDone(sqlite3* db, sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE) {
        throw StoreError(std::string("SQLite: ") + sqlite3_errmsg(db));
    }
}

}  // namespace

SqliteCodeStore::SqliteCodeStore(const std::string& path)
{
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. The message is copied from it
        // first, since closing frees it; closing a null handle does nothing.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw StoreError("cannot open " + path + ": " + message);
    }
    // Other server processes and the admin command may hold the write lock for a moment.
    sqlite3_busy_timeout(m_db, 10000);
    // A constructor that throws gets no destructor call, so the connection must be closed here.
    try {
        exec("PRAGMA journal_mode=WAL");
        // SQLite keeps this setting per connection, so it has to be made at each opening.
        exec("PRAGMA foreign_keys=ON");
        exec(kSqliteSchema);
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

SqliteCodeStore::~SqliteCodeStore()
{
    sqlite3_close(m_db);
}

void SqliteCodeStore::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The text belongs to SQLite and is copied before it is freed; freeing null does nothing.
        const std::string message = error ? error : sqlite3_errmsg(m_db);
        sqlite3_free(error);
        throw StoreError("SQLite: " + message);
    }
}

Redemption SqliteCodeStore::redeem(const std::string& code, const std::string& deviceHash, std::int64_t now)
{
    std::lock_guard lock(m_mutex);
    // Takes the write lock before the first read. A plain BEGIN would ask for it only at the
    // INSERT, which could fail if another process had written since the SELECT. It stands outside
    // the try because a failed BEGIN leaves nothing to roll back.
    exec("BEGIN IMMEDIATE");
    try {
        // The statements inside are finalised on return, so no half-read SELECT is open when the
        // transaction ends.
        const Redemption result = redeemLocked(code, deviceHash, now);
        // Only a reward has written anything. If COMMIT fails, exec() throws and the caller gets
        // no reward.
        exec(result.outcome == Outcome::Reward ? "COMMIT" : "ROLLBACK");
        return result;
    } catch (...) {
        // Called directly, with its result ignored, so that a failing rollback cannot replace the
        // exception being passed on.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Must run inside redeem()'s transaction: the count read at the top has to hold until the update
// at the end.
Redemption SqliteCodeStore::redeemLocked(const std::string& code, const std::string& deviceHash, std::int64_t now)
{
    Statement find = prepare(m_db,
        "SELECT type, amount, active, expires_at, max_redemptions, redemptions FROM promo_codes WHERE code = ?");
    bindText(find.get(), 1, code);
    if (sqlite3_step(find.get()) != SQLITE_ROW) {
        return {Outcome::WrongCode};
    }
    const int type = sqlite3_column_int(find.get(), 0);
    const double amount = sqlite3_column_double(find.get(), 1);
    const bool active = sqlite3_column_int(find.get(), 2) != 0;
    const auto expiresAt = columnOptional(find.get(), 3);
    const auto maxRedemptions = columnOptional(find.get(), 4);
    const std::int64_t redemptions = sqlite3_column_int64(find.get(), 5);

    Statement used = prepare(m_db, "SELECT 1 FROM promo_redemptions WHERE code = ? AND device_hash = ?");
    bindText(used.get(), 1, code);
    bindText(used.get(), 2, deviceHash);
    // Asked before the code's state, so a device that has redeemed the code hears AlreadyUsed even
    // after it expired or ran out.
    if (sqlite3_step(used.get()) == SQLITE_ROW) {
        return {Outcome::AlreadyUsed};
    }
    // The expiry second itself is already too late. With a limit of 100, a count of 99 still
    // passes and becomes 100, and the next device is refused.
    if (!active || (expiresAt && now >= *expiresAt) || (maxRedemptions && redemptions >= *maxRedemptions)) {
        return {Outcome::CodeInactive};
    }

    Statement insert = prepare(m_db, "INSERT INTO promo_redemptions (code, device_hash, redeemed_at) VALUES (?, ?, ?)");
    bindText(insert.get(), 1, code);
    bindText(insert.get(), 2, deviceHash);
    sqlite3_bind_int64(insert.get(), 3, now);
    stepDone(m_db, insert.get());
    // The counter spares counting rows at each redemption; it stays right because it changes in
    // the same transaction as the insert.
    Statement count = prepare(m_db, "UPDATE promo_codes SET redemptions = redemptions + 1 WHERE code = ?");
    bindText(count.get(), 1, code);
    stepDone(m_db, count.get());
    return {Outcome::Reward, type, amount};
}

// A code that already exists breaks the primary key and throws. The record's own redemptions value
// is not used: the column starts at its default of 0.
void SqliteCodeStore::create(const CodeRecord& record)
{
    std::lock_guard lock(m_mutex);
    Statement insert = prepare(m_db,
        "INSERT INTO promo_codes (code, type, amount, active, expires_at, max_redemptions) VALUES (?, ?, ?, ?, ?, ?)");
    bindText(insert.get(), 1, record.code);
    sqlite3_bind_int(insert.get(), 2, record.type);
    sqlite3_bind_double(insert.get(), 3, record.amount);
    sqlite3_bind_int(insert.get(), 4, record.active ? 1 : 0);
    bindOptional(insert.get(), 5, record.expiresAt);
    bindOptional(insert.get(), 6, record.maxRedemptions);
    if (sqlite3_step(insert.get()) != SQLITE_DONE) {
        throw StoreError("cannot create code " + record.code + ": " + sqlite3_errmsg(m_db));
    }
}

std::vector<CodeRecord> SqliteCodeStore::list()
{
    std::lock_guard lock(m_mutex);
    Statement select = prepare(m_db,
        "SELECT code, type, amount, active, expires_at, max_redemptions, redemptions FROM promo_codes ORDER BY code");
    std::vector<CodeRecord> records;
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        CodeRecord record;
        // SQLite's text pointer is good only until the next step, so the characters are copied
        // into the record here.
        record.code = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        record.type = sqlite3_column_int(select.get(), 1);
        record.amount = sqlite3_column_double(select.get(), 2);
        record.active = sqlite3_column_int(select.get(), 3) != 0;
        record.expiresAt = columnOptional(select.get(), 4);
        record.maxRedemptions = columnOptional(select.get(), 5);
        record.redemptions = sqlite3_column_int64(select.get(), 6);
        records.push_back(std::move(record));
    }
    return records;
}

bool SqliteCodeStore::deactivate(const std::string& code)
{
    std::lock_guard lock(m_mutex);
    Statement update = prepare(m_db, "UPDATE promo_codes SET active = 0 WHERE code = ?");
    bindText(update.get(), 1, code);
    stepDone(m_db, update.get());
    // SQLite counts matched rows even if active was already 0, so true means the code exists. The
    // count belongs to the connection, so it must be read while the mutex is still held.
    return sqlite3_changes(m_db) > 0;
}

}  // namespace promo
