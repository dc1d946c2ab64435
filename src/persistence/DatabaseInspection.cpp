#include "persistence/DatabaseInspection.h"

#include <set>
#include <stdexcept>
#include <system_error>

#include <sqlite3.h>

#include "persistence/DatabaseCompanions.h"
#include "persistence/Schema.h"
#include "persistence/sqlite/Database.h"
#include "persistence/sqlite/SqliteError.h"

namespace Quorlan::Tapstride::SQL {

namespace {
namespace fs = std::filesystem;

bool IsDamage(const SqliteError& error) {
    return error.Code() == SQLITE_CORRUPT || error.Code() == SQLITE_NOTADB;
}

std::string MissingTables(Database& database) {
    std::set<std::string, std::less<>> present;
    Statement tables = database.Prepare("SELECT `name` FROM `sqlite_master` WHERE `type` = 'table'");
    while (tables.Step()) {
        if (tables.ColumnType(0) == Statement::ColumnKind::Text) present.insert(tables.ColumnText(0));
    }
    std::string missing;
    for (std::string_view table : Schema::TableNames) {
        if (present.find(table) != present.end()) continue;
        missing += missing.empty() ? "" : ", ";
        missing += table;
    }
    return missing;
}

DatabaseInspection Check(Database& database) {
    // quick_check answers "ok" in a single row, or one row per problem it found.
    Statement check = database.Prepare("PRAGMA quick_check");
    if (!check.Step()) return {false, "quick_check gave no answer"};
    const std::string verdict = check.ColumnIsNull(0) ? std::string() : check.ColumnText(0);
    if (verdict != "ok") return {false, "quick_check: " + verdict};

    const std::string missing = MissingTables(database);
    if (!missing.empty()) return {false, "the tables " + missing + " are missing"};
    return {true, {}};
}

/// Opens and checks `opened` (the file itself or a scratch copy); errors name `file`.
DatabaseInspection Examine(const fs::path& file, const fs::path& opened, Database::OpenMode mode) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (error) throw fs::filesystem_error("cannot examine database", file, error);
    if (!fs::is_regular_file(status)) throw std::runtime_error("database " + file.string() + " is not a regular file");
    // An empty file is a valid, empty database to SQLite, but the game never leaves one behind:
    // it is what a lost write looks like.
    if (fs::file_size(file) == 0) return {false, "the file is empty"};

    try {
        Database database(opened, mode);
        if (mode != Database::OpenMode::ReadOnly && database.IsReadOnly()) {
            throw SqliteError(SQLITE_READONLY, "the file cannot be written");
        }
        return Check(database);
    } catch (const SqliteError& failure) {
        if (IsDamage(failure)) return {false, failure.what()};
        throw SqliteError(failure.ExtendedCode(), "cannot examine database " + file.string() + ": " + failure.what());
    } catch (const std::invalid_argument& failure) {
        return {false, failure.what()}; // a schema table holding values of the wrong kind
    }
}

/// A copy of a database and its journals that is removed again when the examination ends.
class ScratchCopy {
public:
    explicit ScratchCopy(const fs::path& file) : path(fs::path(file) += ".examining") {
        Remove(); // left over from an examination that did not finish
        fs::copy_file(file, path);
        for (std::string_view suffix : DatabaseCompanions::Suffixes) {
            const fs::path companion = DatabaseCompanions::Of(file, suffix);
            if (fs::exists(companion)) fs::copy_file(companion, DatabaseCompanions::Of(path, suffix));
        }
    }
    ~ScratchCopy() { Remove(); }
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;

    const fs::path path;

private:
    void Remove() noexcept {
        std::error_code ignored;
        fs::remove(path, ignored);
        for (std::string_view suffix : DatabaseCompanions::Suffixes) {
            fs::remove(DatabaseCompanions::Of(path, suffix), ignored);
        }
    }
};
} // namespace

DatabaseInspection DatabaseInspection::ExamineMain(const fs::path& file) {
    if (!DatabaseCompanions::AnyBeside(file)) return Examine(file, file, Database::OpenMode::ReadWrite);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return Examine(file, file, Database::OpenMode::ReadWrite);
    const ScratchCopy scratch(file);
    return Examine(file, scratch.path, Database::OpenMode::ReadWrite);
}

DatabaseInspection DatabaseInspection::ExamineBackup(const fs::path& file) {
    return Examine(file, file, Database::OpenMode::ReadOnly);
}

} // namespace Quorlan::Tapstride::SQL
