#pragma once

#include "CodeStore.h"
#include "support/TestFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace promotest {

enum class Backend { Sqlite, Postgres };
std::string backendName(Backend backend);

// One empty database of either kind for one test: an SQLite file in a temporary folder, or a database
// of its own on the PostgreSQL server named by TAPSTRIDE_TEST_POSTGRES (a libpq connection string),
// dropped afterwards.
class StoreUnderTest {
public:
    // Why the backend cannot be tested here, or nothing when it can.
    static std::optional<std::string> unavailable(Backend backend);

    explicit StoreUnderTest(Backend backend);
    ~StoreUnderTest();
    StoreUnderTest(const StoreUnderTest&) = delete;
    StoreUnderTest& operator=(const StoreUnderTest&) = delete;

    promo::CodeStore& store() { return *m_store; }
    // Another store on the same database, as a second server process would open it.
    std::unique_ptr<promo::CodeStore> openAnother(std::size_t connections = 4) const;
    // The server's command-line options naming this database.
    std::vector<std::string> storageArguments() const;

private:
    Backend m_backend;
    TestFolder m_folder;
    std::string m_database;
    std::unique_ptr<promo::CodeStore> m_store;
};

}  // namespace promotest
