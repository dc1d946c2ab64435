#pragma once

#include "CodeStore.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct pg_conn;

namespace promo {

// Codes in a PostgreSQL database, shared by any number of server processes. A redemption locks the
// code's row (SELECT ... FOR UPDATE) for its one transaction, so concurrent redemptions of one code
// take turns and its limit holds across processes.
class PostgresCodeStore final : public CodeStore {
public:
    // `connections`: how many requests may talk to the database at once.
    PostgresCodeStore(const std::string& connectionString, std::size_t connections);
    ~PostgresCodeStore() override;
    PostgresCodeStore(const PostgresCodeStore&) = delete;
    PostgresCodeStore& operator=(const PostgresCodeStore&) = delete;

    Redemption redeem(const std::string& code, const std::string& deviceHash, std::int64_t now) override;
    void create(const CodeRecord& record) override;
    std::vector<CodeRecord> list() override;
    bool deactivate(const std::string& code) override;

private:
    class Lease;
    pg_conn* connect();
    pg_conn* acquire();
    void release(pg_conn* connection);

    std::string m_connectionString;
    std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<pg_conn*> m_idle;
    std::size_t m_open = 0;
};

}  // namespace promo
