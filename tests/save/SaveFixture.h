#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "accessories/AccessoriesManagement.h"
#include "persistence/DatabaseRestore.h"
#include "persistence/SQLConnection.h"
#include "persistence/sqlite/Database.h"
#include "skins/SkinManagement.h"
#include "support/GameFixture.h"

namespace Quorlan::Tapstride::Testing {

/// The game's fixture, with the collections' registries also starting empty, and ways to look into the
/// database files from outside the game.
class SaveFixture : public GameFixture {
protected:
    SaveFixture() { ForgetCollections(); }
    ~SaveFixture() override { ForgetCollections(); }

    [[nodiscard]] std::filesystem::path MainFile() const { return DataDirectory() / "data.sqlite"; }
    [[nodiscard]] std::filesystem::path BackupFile() const { return SQL::DatabaseRestore::BackupPath(MainFile()); }

    /// The stored text of a `settings` row in a database file, read through a connection of its own;
    /// empty when the row is not there.
    [[nodiscard]] static std::optional<std::string> StoredSetting(const std::filesystem::path& file,
                                                                  const std::string& key) {
        SQL::Database database(file, SQL::Database::OpenMode::ReadOnly);
        SQL::Statement select = database.Prepare("SELECT `value` FROM `settings` WHERE `property` = @key");
        select.BindText("@key", key);
        if (!select.Step()) return std::nullopt;
        return select.ColumnText(0);
    }

    /// The number of rows of a table in a database file.
    [[nodiscard]] static int RowCount(const std::filesystem::path& file, const std::string& table) {
        SQL::Database database(file, SQL::Database::OpenMode::ReadOnly);
        SQL::Statement count = database.Prepare("SELECT COUNT(*) FROM `" + table + "`");
        count.Step();
        return count.ColumnInt32(0);
    }

private:
    static void ForgetCollections() {
        Skins::SkinManagement::ResetInstance();
        Accessories::AccessoriesManagement::ResetInstance();
    }
};

} // namespace Quorlan::Tapstride::Testing
