/*
 * Gives each test an empty database of the chosen backend and opens stores on it. For SQLite that
 * is a file in the object's own folder; for PostgreSQL a database is created under a unique name
 * and dropped in the destructor. openAnother() and storageArguments() name the same database, so
 * stores in the test and server processes share their data.
 */
#include "support/StoreUnderTest.h"

#include "OpenStore.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace promotest {
namespace {

// Empty when the variable is unset. Callers append " dbname=..." to it, so it has to be in libpq's
// keyword=value form.
std::string postgresBase()
{
    const char* base = std::getenv("TAPSTRIDE_TEST_POSTGRES");
    return base ? base : "";
}

// Runs one statement on the server's maintenance database; the error text when it fails.
std::optional<std::string> runOnServer(const std::string& sql)
{
    // The database being created or dropped cannot be the one connected to, hence "postgres". The
    // timeout stops an unreachable server from stalling the tests.
    PGconn* connection = PQconnectdb((postgresBase() + " dbname=postgres connect_timeout=3").c_str());
    std::optional<std::string> error;
    if (PQstatus(connection) != CONNECTION_OK) {
        error = PQerrorMessage(connection);
    } else if (!sql.empty()) {
        PGresult* result = PQexec(connection, sql.c_str());
        // Only statements that return no rows count as successful.
        if (PQresultStatus(result) != PGRES_COMMAND_OK) {
            error = PQerrorMessage(connection);
        }
        PQclear(result);
    }
    // Needed even after a failed connection. It frees libpq's message, which error has already
    // copied.
    PQfinish(connection);
    return error;
}

std::string uniqueDatabaseName()
{
    // The counter separates databases within one process, the process id and random number those
    // of other runs. Lower-case letters, digits and underscores need no quoting in SQL.
    static std::atomic<int> counter{0};
    std::random_device random;
    return "promo_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" +
           std::to_string(random() % 1000000);
}

}  // namespace

std::string backendName(Backend backend)
{
    return backend == Backend::Sqlite ? "Sqlite" : "Postgres";
}

std::optional<std::string> StoreUnderTest::unavailable(Backend backend)
{
    if (backend == Backend::Sqlite) {
        return std::nullopt;
    }
    if (postgresBase().empty()) {
        return "no PostgreSQL to test against: set TAPSTRIDE_TEST_POSTGRES to a connection string "
               "(tools/test.sh starts a throw-away server and sets it)";
    }
    // Empty SQL only tries the connection.
    if (auto error = runOnServer("")) {
        return "PostgreSQL named by TAPSTRIDE_TEST_POSTGRES is not reachable: " + *error;
    }
    return std::nullopt;
}

StoreUnderTest::StoreUnderTest(Backend backend) : m_backend(backend)
{
    if (backend == Backend::Postgres) {
        m_database = uniqueDatabaseName();
        if (auto error = runOnServer("CREATE DATABASE " + m_database)) {
            throw std::runtime_error("cannot create test database: " + *error);
        }
    }
    // Comes last, since the PostgreSQL database must exist before a store can open it.
    m_store = openAnother();
}

StoreUnderTest::~StoreUnderTest()
{
    // The store's own connections close before the drop; FORCE ends sessions still open elsewhere,
    // which would otherwise block it.
    m_store.reset();
    if (!m_database.empty()) {
        runOnServer("DROP DATABASE IF EXISTS " + m_database + " WITH (FORCE)");
    }
}

std::unique_ptr<promo::CodeStore> StoreUnderTest::openAnother(std::size_t connections) const
{
    promo::StorageOptions options;
    options.connections = connections;
    if (m_backend == Backend::Sqlite) {
        options.sqlitePath = m_folder.file("codes.sqlite");
    } else {
        options.postgres = postgresBase() + " dbname=" + m_database;
    }
    return promo::openStore(options);
}

// Must name the same database as openAnother(), or a server process would not see codes the test
// created.
std::vector<std::string> StoreUnderTest::storageArguments() const
{
    if (m_backend == Backend::Sqlite) {
        return {"--db", m_folder.file("codes.sqlite")};
    }
    return {"--postgres", postgresBase() + " dbname=" + m_database};
}

}  // namespace promotest
