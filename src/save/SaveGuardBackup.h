#pragma once

#include <filesystem>

namespace Quorlan::Tapstride::Save {

/// Keeps the one-save-old copy of the game database.
///
/// The new copy is built beside the old one ("<backup>.partial"), through SQLite's online backup from a
/// connection of its own, so it is a consistent snapshot whatever the page cache holds; it is flushed to
/// the disk, renamed over the old copy and the directory flushed. At every instant the backup path holds
/// either the old complete copy or the new one, never a torn file and never nothing.
class SaveGuardBackup {
public:
    SaveGuardBackup() = delete;

    /// Copies `database` to `backup` as described. Must be called with no write transaction open on the
    /// database. Raises (std::runtime_error or std::filesystem::filesystem_error, naming the file) when the
    /// database is missing or unreadable or the copy cannot be written; the old backup then stays as it was.
    static void Write(const std::filesystem::path& database, const std::filesystem::path& backup);

    /// Where the copy is built before it replaces the backup.
    [[nodiscard]] static std::filesystem::path PartialPath(const std::filesystem::path& backup);
};

} // namespace Quorlan::Tapstride::Save
