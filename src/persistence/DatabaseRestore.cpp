#include "persistence/DatabaseRestore.h"

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "persistence/DatabaseCompanions.h"
#include "persistence/DatabaseInspection.h"

namespace Quorlan::Tapstride::SQL {

namespace {
namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
    std::error_code error;
    const auto status = fs::symlink_status(file, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        throw fs::filesystem_error("cannot examine database", file, error);
    }
    return fs::exists(status);
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

bool NameTaken(const fs::path& base) {
    return Exists(base) || DatabaseCompanions::AnyBeside(base);
}

/// "<file>.<reason>-<stamp>", with a counter when that name (or one of its journals) is taken.
fs::path AsideName(const fs::path& file, std::string_view reason) {
    const std::string stem = file.string() + "." + std::string(reason) + "-" + UtcStamp();
    fs::path candidate = stem;
    for (int attempt = 2; NameTaken(candidate); ++attempt) {
        candidate = stem + "-" + std::to_string(attempt);
    }
    return candidate;
}

/// Renames the journal files of `file` after `aside`; returns their new names for the log.
std::string MoveCompanions(const fs::path& file, const fs::path& aside) {
    std::string moved;
    for (std::string_view suffix : DatabaseCompanions::Suffixes) {
        const fs::path companion = DatabaseCompanions::Of(file, suffix);
        if (!Exists(companion)) continue;
        const fs::path target = DatabaseCompanions::Of(aside, suffix);
        fs::rename(companion, target);
        moved += ", " + companion.string() + " to " + target.string();
    }
    return moved;
}

/// Sets a file and its journals aside; the returned text names what went where.
std::string SetAside(const fs::path& file, std::string_view reason) {
    const fs::path aside = AsideName(file, reason);
    // Journals first: should the main rename fail, no journal is left to be replayed into the wrong file.
    std::string moved = MoveCompanions(file, aside);
    fs::rename(file, aside);
    return file.string() + " to " + aside.string() + moved;
}

/// Journals beside a main file that is missing belong to a database that is gone.
std::string SetOrphanedCompanionsAside(const fs::path& file) {
    if (!DatabaseCompanions::AnyBeside(file)) return {};
    return MoveCompanions(file, AsideName(file, "orphaned"));
}

/// The main file is gone (or set aside): the backup takes its place if it is sound. Returns the log text.
std::string RestoreBackup(const fs::path& databasePath, const fs::path& backupPath,
                          const std::optional<DatabaseInspection>& backup) {
    if (!backup) return "no backup " + backupPath.string() + "; starting with an empty database";
    if (!backup->sound) {
        const std::string moved = SetAside(backupPath, "damaged");
        return "the backup is damaged too (" + backup->problem + "), moved " + moved +
               "; starting with an empty database";
    }
    fs::rename(backupPath, databasePath);
    return "restored the backup " + backupPath.string();
}
} // namespace

fs::path DatabaseRestore::BackupPath(const fs::path& databasePath) {
    return fs::path(databasePath) += ".bak";
}

void DatabaseRestore::Run(const fs::path& databasePath) {
    const fs::path backupPath = BackupPath(databasePath);
    std::optional<DatabaseInspection> main;
    if (Exists(databasePath)) {
        main = DatabaseInspection::ExamineMain(databasePath);
        if (main->sound) return;
    }
    // Everything is examined before anything moves, so that a file that cannot be examined
    // raises with every file still where it was.
    std::optional<DatabaseInspection> backup;
    if (Exists(backupPath)) backup = DatabaseInspection::ExamineBackup(backupPath);

    if (main) {
        const std::string moved = SetAside(databasePath, "damaged");
        Engine::Log::Error("Database " + databasePath.string() + " is damaged (" + main->problem + "); moved " + moved +
                           "; " + RestoreBackup(databasePath, backupPath, backup));
        return;
    }

    const std::string orphans = SetOrphanedCompanionsAside(databasePath);
    if (!backup && orphans.empty()) return; // a first start
    Engine::Log::Error("Database " + databasePath.string() + " is missing" +
                       (orphans.empty() ? std::string() : "; moved its stale journal files " + orphans.substr(2)) +
                       "; " + RestoreBackup(databasePath, backupPath, backup));
}

} // namespace Quorlan::Tapstride::SQL
