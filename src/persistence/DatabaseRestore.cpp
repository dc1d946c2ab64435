#include "persistence/DatabaseRestore.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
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

std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

/// True when the journal beside `file` belongs to the transaction that made an empty database: its header
/// says the database had no pages before it began. SQLite writes the header's magic number only once the
/// journal is flushed, before which the main file is never touched; so a zeroed magic counts too when the main
/// file is still empty.
bool InterruptedFirstStart(const fs::path& file) {
    static constexpr unsigned char Magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const fs::path journal = DatabaseCompanions::Of(file, "-journal");
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(journal, error)) || !fs::is_regular_file(fs::symlink_status(file, error)))
        return false;
    std::ifstream in(journal, std::ios::binary);
    unsigned char header[20] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    const bool magic = std::equal(std::begin(Magic), std::end(Magic), header);
    const bool zeroedMagic = std::all_of(header, header + 8, [](unsigned char c) { return c == 0; });
    const bool startedEmpty = header[16] == 0 && header[17] == 0 && header[18] == 0 && header[19] == 0;
    if (!startedEmpty) return false;
    return magic || (zeroedMagic && SizeOf(file) == 0);
}

void RemoveWithCompanions(const fs::path& file) {
    // The main file first: a journal left alone is set aside as an orphan at the next start, while a main
    // file left without its journal would look damaged.
    fs::remove(file);
    for (std::string_view suffix : DatabaseCompanions::Suffixes) fs::remove(DatabaseCompanions::Of(file, suffix));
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
    if (Exists(databasePath) && InterruptedFirstStart(databasePath)) {
        // A first launch killed while it created the tables: nothing of the player's was ever in it, so it
        // goes, and this start is a first start (or, with a backup, a restore) as if it were missing.
        RemoveWithCompanions(databasePath);
    }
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
