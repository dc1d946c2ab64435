#pragma once

#include <filesystem>
#include <string>

namespace Quorlan::Tapstride::SQL {

/// What an existing database file turned out to be.
struct DatabaseInspection {
    bool sound = false;
    /// Why the file is not sound ("file is not a database", "the tables ... are missing", ...).
    std::string problem;

    /// Checks that the file opens as SQLite, passes PRAGMA quick_check and holds every table of
    /// the game. A damaged file (any bytes at all) is reported, never raised. A file that cannot
    /// be examined at all (not a regular file, not readable or writable, locked, an I/O error) is
    /// not called damaged: that raises an error naming the path, so a sound file is never set
    /// aside for a passing reason.
    ///
    /// A journal left beside the main file by a crash is part of it: SQLite rolls it back on
    /// open, and the file is judged as it stands after that. The rollback is tried on a scratch
    /// copy of the pair, so that a file found damaged is set aside with its journal untouched
    /// (SQLite deletes a journal it cannot use).
    static DatabaseInspection ExamineMain(const std::filesystem::path& file);
    /// The backup is examined read-only and left exactly as it is.
    static DatabaseInspection ExamineBackup(const std::filesystem::path& file);
};

} // namespace Quorlan::Tapstride::SQL
