#pragma once

#include "CodeStore.h"

#include <mutex>
#include <string>

struct sqlite3;

namespace promo {

// Codes in one SQLite file. Threads of one process take turns on one connection; other processes on
// the same file wait for the write lock (BEGIN IMMEDIATE), so a redemption is still one step.
class SqliteCodeStore final : public CodeStore {
public:
    explicit SqliteCodeStore(const std::string& path);
    ~SqliteCodeStore() override;
    SqliteCodeStore(const SqliteCodeStore&) = delete;
    SqliteCodeStore& operator=(const SqliteCodeStore&) = delete;

    Redemption redeem(const std::string& code, const std::string& deviceHash, std::int64_t now) override;
    void create(const CodeRecord& record) override;
    std::vector<CodeRecord> list() override;
    bool deactivate(const std::string& code) override;

private:
    void exec(const char* sql);
    Redemption redeemLocked(const std::string& code, const std::string& deviceHash, std::int64_t now);

    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
};

}  // namespace promo
