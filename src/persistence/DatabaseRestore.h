#pragma once

#include <filesystem>

namespace Quorlan::Tapstride::SQL {

/// Decides, before the game's database is first opened in a process, which file it opens.
///
/// A sound main file is used as it is. A main file that is missing or damaged is replaced by
/// the backup the save guard keeps, when that backup is sound; otherwise the game starts with
/// an empty database. Nothing is ever deleted: a damaged file is renamed to
/// "<name>.damaged-<UTC time>" (a damaged backup too), and journal files left beside a main
/// file that is missing or set aside are renamed with it, so that SQLite cannot replay them
/// into the backup that takes its place. Each of these cases writes one error line to the log
/// naming the files.
///
/// Raises, without moving anything, when a file cannot be examined at all (see
/// DatabaseInspection), and when a rename fails.
class DatabaseRestore {
public:
    static void Run(const std::filesystem::path& databasePath);

    /// The backup the save guard keeps beside the database: the same path with ".bak" appended.
    static std::filesystem::path BackupPath(const std::filesystem::path& databasePath);
};

} // namespace Quorlan::Tapstride::SQL
