#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace Quorlan::Tapstride::SQL {

/// The files SQLite keeps beside a database: its rollback journal, or a write-ahead log and
/// its index. They belong to that one file and must move with it.
struct DatabaseCompanions {
    static constexpr std::array<std::string_view, 3> Suffixes{"-journal", "-wal", "-shm"};

    static std::filesystem::path Of(const std::filesystem::path& database, std::string_view suffix) {
        std::filesystem::path companion = database;
        companion += std::string(suffix);
        return companion;
    }
    /// True when any of them exists beside the database.
    static bool AnyBeside(const std::filesystem::path& database);
};

} // namespace Quorlan::Tapstride::SQL
