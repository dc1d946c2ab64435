/*
 * Keeps promo codes and their redemptions in PostgreSQL, over a pool of connections shared by
 * threads. Each public operation takes a Lease, sends its SQL through run(), which turns failures
 * into StoreError, and gives the connection back when the Lease ends. m_mutex guards the idle list
 * and the count of open connections. The constructor creates the tables before the store can be
 * used. redeem() relies on a row lock in the database, so it also holds between processes.
 */
#include "PostgresCodeStore.h"

#include "Protocol.h"

#include <libpq-fe.h>

#include <charconv>
#include <optional>

namespace promo {
namespace {

// A NULL expires_at or max_redemptions means no limit. The primary key on code and device_hash
// makes the database itself refuse a second redemption by one device.
constexpr const char* kPostgresSchema = R"sql(
CREATE TABLE IF NOT EXISTS promo_codes (
    code TEXT PRIMARY KEY,
    type INTEGER NOT NULL,
    amount DOUBLE PRECISION NOT NULL,
    active BOOLEAN NOT NULL DEFAULT TRUE,
    expires_at BIGINT,
    max_redemptions BIGINT,
    redemptions BIGINT NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS promo_redemptions (
    code TEXT NOT NULL REFERENCES promo_codes(code),
    device_hash TEXT NOT NULL,
    redeemed_at BIGINT NOT NULL,
    PRIMARY KEY (code, device_hash)
);
)sql";

// Any number fixed for this program, so that processes starting together create the tables once.
constexpr const char* kPostgresSchemaLock = "SELECT pg_advisory_lock(73021795)";
// An advisory lock taken this way belongs to the session and outlasts transactions, so it has to
// be released explicitly, with the same key and on the same connection.
constexpr const char* kPostgresSchemaUnlock = "SELECT pg_advisory_unlock(73021795)";

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Sends one statement with its parameters as text; an empty optional becomes SQL NULL. The
// pointers refer to strings in params, which outlives the call.
Result run(pg_conn* connection, const char* sql, const std::vector<std::optional<std::string>>& params = {})
{
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& param : params) {
        values.push_back(param ? param->c_str() : nullptr);
    }
    // Owned before the status is checked, so a failed result is freed too when the throw follows.
    Result result(PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                               nullptr, 0));
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(connection));
    }
    return result;
}

std::int64_t toInt(const char* text)
{
    std::int64_t value = 0;
    std::from_chars(text, text + std::char_traits<char>::length(text), value);
    return value;
}

// from_chars expects a point as decimal mark whatever the locale, which is how the server writes
// the number.
double toDouble(const char* text)
{
    double value = 0.0;
    std::from_chars(text, text + std::char_traits<char>::length(text), value);
    return value;
}

std::optional<std::int64_t> optionalInt(PGresult* result, int row, int column)
{
    // PQgetvalue returns an empty string for NULL, which toInt would turn into 0. A missing limit
    // would then read as 0 redemptions allowed, and the code would count as used up.
    if (PQgetisnull(result, row, column)) {
        return std::nullopt;
    }
    return toInt(PQgetvalue(result, row, column));
}

std::optional<std::string> optionalText(const std::optional<std::int64_t>& value)
{
    if (!value) {
        return std::nullopt;
    }
    return std::to_string(*value);
}

}  // namespace

// A connection borrowed from the pool for one call; a broken one is dropped instead of returned.
class PostgresCodeStore::Lease {
public:
    explicit Lease(PostgresCodeStore& store) : m_store(store), m_connection(store.acquire()) {}
    // Runs on exceptions as well. If acquire() throws, the Lease never existed and nothing is
    // released; acquire() has then corrected the count itself.
    ~Lease() { m_store.release(m_connection); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pg_conn* get() const { return m_connection; }

private:
    PostgresCodeStore& m_store;
    pg_conn* m_connection;
};

// At least one connection is allowed, since with a capacity of 0 acquire() would wait for ever.
// Connecting here makes an unreachable database show at construction.
PostgresCodeStore::PostgresCodeStore(const std::string& connectionString, std::size_t connections)
    : m_connectionString(connectionString), m_capacity(std::max<std::size_t>(1, connections))
{
    Lease lease(*this);
    run(lease.get(), kPostgresSchemaLock);
    try {
        // PQexec, not run(): the schema holds two statements and PQexecParams accepts one.
        Result schema(PQexec(lease.get(), kPostgresSchema));
        if (PQresultStatus(schema.get()) != PGRES_COMMAND_OK) {
            throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(lease.get()));
        }
    } catch (...) {
        // Sent without a check so that a second failure can't replace the first error. The unlock
        // matters because the connection may return to the pool with its session, and the lock,
        // still alive.
        PQclear(PQexec(lease.get(), kPostgresSchemaUnlock));
        throw;
    }
    run(lease.get(), kPostgresSchemaUnlock);
}

// Closes idle connections, so every Lease must have ended before the store is destroyed.
PostgresCodeStore::~PostgresCodeStore()
{
    for (pg_conn* connection : m_idle) {
        PQfinish(connection);
    }
}

pg_conn* PostgresCodeStore::connect()
{
    pg_conn* connection = PQconnectdb(m_connectionString.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // The message is copied first because its text belongs to the connection, which must be
        // finished even when connecting failed.
        const std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw StoreError("PostgreSQL: cannot connect: " + message);
    }
    // The server's notices ("relation already exists, skipping") are not the request log's business.
    PQsetNoticeProcessor(connection, [](void*, const char*) {}, nullptr);
    return connection;
}

pg_conn* PostgresCodeStore::acquire()
{
    std::unique_lock lock(m_mutex);
    // m_open counts idle, leased and just opening connections together. With a capacity of 8, all
    // 8 open and none idle, the caller waits for a release.
    m_returned.wait(lock, [&] { return !m_idle.empty() || m_open < m_capacity; });
    if (!m_idle.empty()) {
        pg_conn* connection = m_idle.back();
        m_idle.pop_back();
        return connection;
    }
    // The place is reserved before unlocking, so other threads can't exceed the capacity while
    // this one connects, and a slow connect doesn't hold up the pool.
    ++m_open;
    lock.unlock();
    try {
        return connect();
    } catch (...) {
        // Gives the reserved place back and wakes a waiter, who may now try to connect.
        lock.lock();
        --m_open;
        m_returned.notify_one();
        throw;
    }
}

void PostgresCodeStore::release(pg_conn* connection)
{
    std::lock_guard lock(m_mutex);
    // A connection still inside a transaction is closed too; otherwise the next borrower would
    // work in someone else's transaction.
    if (PQstatus(connection) == CONNECTION_OK && PQtransactionStatus(connection) == PQTRANS_IDLE) {
        m_idle.push_back(connection);
    } else {
        PQfinish(connection);
        --m_open;
    }
    // Either branch lets one waiter go on: there is an idle connection or room to open one.
    m_returned.notify_one();
}

Redemption PostgresCodeStore::redeem(const std::string& code, const std::string& deviceHash, std::int64_t now)
{
    Lease lease(*this);
    pg_conn* db = lease.get();
    run(db, "BEGIN");
    try {
        // FOR UPDATE holds the code's row until the transaction ends, so requests for the same
        // code take turns. With a limit of 1, the second waits, then reads redemptions as 1 and
        // gets CodeInactive.
        Result found = run(db,
            "SELECT type, amount, active, expires_at, max_redemptions, redemptions FROM promo_codes "
            "WHERE code = $1 FOR UPDATE", {code});
        Redemption answer;
        if (PQntuples(found.get()) == 0) {
            answer = {Outcome::WrongCode};
        } else {
            const int type = static_cast<int>(toInt(PQgetvalue(found.get(), 0, 0)));
            const double amount = toDouble(PQgetvalue(found.get(), 0, 1));
            const bool active = PQgetvalue(found.get(), 0, 2)[0] == 't';
            const auto expiresAt = optionalInt(found.get(), 0, 3);
            const auto maxRedemptions = optionalInt(found.get(), 0, 4);
            const std::int64_t redemptions = toInt(PQgetvalue(found.get(), 0, 5));
            Result used = run(db, "SELECT 1 FROM promo_redemptions WHERE code = $1 AND device_hash = $2",
                              {code, deviceHash});
            // Tested before expiry and limit, so a device that used up the last redemption hears
            // AlreadyUsed when it asks again.
            if (PQntuples(used.get()) > 0) {
                answer = {Outcome::AlreadyUsed};
            } else if (!active || (expiresAt && now >= *expiresAt) ||
                       (maxRedemptions && redemptions >= *maxRedemptions)) {
                answer = {Outcome::CodeInactive};
            } else {
                // The device's row and the raised count are committed together, so neither can
                // exist without the other.
                run(db, "INSERT INTO promo_redemptions (code, device_hash, redeemed_at) VALUES ($1, $2, $3)",
                    {code, deviceHash, std::to_string(now)});
                run(db, "UPDATE promo_codes SET redemptions = redemptions + 1 WHERE code = $1", {code});
                answer = {Outcome::Reward, type, amount};
            }
        }
        // The other answers wrote nothing; ROLLBACK ends their transaction and frees the row
        // before the connection goes back.
        run(db, answer.outcome == Outcome::Reward ? "COMMIT" : "ROLLBACK");
        return answer;
    } catch (...) {
        // Its result is ignored to keep the original error. If the connection is broken this fails
        // as well, and release() closes it.
        PQclear(PQexec(db, "ROLLBACK"));
        throw;
    }
}

void PostgresCodeStore::create(const CodeRecord& record)
{
    Lease lease(*this);
    try {
        // redemptions is left to its default of 0. A code that exists already breaks the primary
        // key and arrives below as StoreError.
        run(lease.get(),
            "INSERT INTO promo_codes (code, type, amount, active, expires_at, max_redemptions) "
            "VALUES ($1, $2, $3, $4, $5, $6)",
            {record.code, std::to_string(record.type), formatAmount(record.amount), record.active ? "t" : "f",
             optionalText(record.expiresAt), optionalText(record.maxRedemptions)});
    } catch (const StoreError& error) {
        throw StoreError("cannot create code " + record.code + ": " + error.what());
    }
}

std::vector<CodeRecord> PostgresCodeStore::list()
{
    Lease lease(*this);
    Result rows = run(lease.get(),
        "SELECT code, type, amount, active, expires_at, max_redemptions, redemptions FROM promo_codes ORDER BY code");
    std::vector<CodeRecord> records;
    for (int row = 0; row < PQntuples(rows.get()); ++row) {
        CodeRecord record;
        record.code = PQgetvalue(rows.get(), row, 0);
        record.type = static_cast<int>(toInt(PQgetvalue(rows.get(), row, 1)));
        record.amount = toDouble(PQgetvalue(rows.get(), row, 2));
        record.active = PQgetvalue(rows.get(), row, 3)[0] == 't';
        record.expiresAt = optionalInt(rows.get(), row, 4);
        record.maxRedemptions = optionalInt(rows.get(), row, 5);
        record.redemptions = toInt(PQgetvalue(rows.get(), row, 6));
        records.push_back(std::move(record));
    }
    return records;
}

bool PostgresCodeStore::deactivate(const std::string& code)
{
    Lease lease(*this);
    Result result = run(lease.get(), "UPDATE promo_codes SET active = FALSE WHERE code = $1", {code});
    // PQcmdTuples gives the number of rows matched as text. A code that is already inactive still
    // matches, so switching it off again returns true.
    return std::string_view(PQcmdTuples(result.get())) != "0";
}

}  // namespace promo
