#include "persistence/Durability.h"

#include <string>

#include <sqlite3.h>

#include "persistence/sqlite/Database.h"
#include "persistence/sqlite/SqliteError.h"

namespace Quorlan::Tapstride::SQL::Durability {

void Apply(Database& database) {
    // journal_mode answers with the mode in force, which is not the one asked for when
    // SQLite cannot switch (for example while another connection holds the file).
    const std::string mode = database.QueryText(JournalModePragma);
    if (mode != "delete") {
        throw SqliteError(SQLITE_ERROR, "database " + database.Path().string() + " stays in journal mode '" + mode +
                                            "' instead of delete");
    }
    database.Execute(SynchronousPragma);
}

} // namespace Quorlan::Tapstride::SQL::Durability
