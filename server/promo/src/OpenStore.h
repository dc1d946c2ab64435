#pragma once

#include "CodeStore.h"

#include <cstddef>
#include <memory>
#include <string>

namespace promo {

// Which database: PostgreSQL when a connection string is given, else the SQLite file.
struct StorageOptions {
    std::string sqlitePath = "promo-codes.sqlite";
    std::string postgres;
    std::size_t connections = 8;
};

std::unique_ptr<CodeStore> openStore(const StorageOptions& options);

}  // namespace promo
