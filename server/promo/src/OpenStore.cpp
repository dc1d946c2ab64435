/*
 * Picks the database: a non-empty PostgreSQL string wins over the SQLite path, and the connection
 * count matters for PostgreSQL alone.
 */
#include "OpenStore.h"

#include "PostgresCodeStore.h"
#include "SqliteCodeStore.h"

namespace promo {

std::unique_ptr<CodeStore> openStore(const StorageOptions& options)
{
    if (!options.postgres.empty()) {
        return std::make_unique<PostgresCodeStore>(options.postgres, options.connections);
    }
    return std::make_unique<SqliteCodeStore>(options.sqlitePath);
}

}  // namespace promo
