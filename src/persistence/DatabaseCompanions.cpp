/*
 * Probes the disk for a database's journal files.
 */
#include "persistence/DatabaseCompanions.h"

#include <system_error>

namespace Quorlan::Tapstride::SQL {

bool DatabaseCompanions::AnyBeside(const std::filesystem::path& database) {
    for (std::string_view suffix : Suffixes) {
        std::error_code error;
        // Links are not followed, so a dangling one still counts, and a lookup error does not
        // raise.
        if (std::filesystem::exists(std::filesystem::symlink_status(Of(database, suffix), error))) return true;
    }
    return false;
}

} // namespace Quorlan::Tapstride::SQL
