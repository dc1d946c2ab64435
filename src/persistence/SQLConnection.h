#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/AccessoryDataPack.h"
#include "persistence/SkinRowsByShoe.h"
#include "persistence/TokenDataPack.h"
#include "persistence/sqlite/Transaction.h"

namespace Quorlan::Tapstride::Config {
class ConVar;
}

namespace Quorlan::Tapstride::SQL {

class Database;

/// The game's database file "data.sqlite" in the persistent data directory, and every read
/// and write of its seven tables.
///
/// One connection is shared by all operations. It may be closed at any time (the save guard
/// closes it to copy the file); every table operation reopens it first when it is closed.
/// Readers return the whole table or raise; writers store a whole collection in one
/// transaction, so a writer that fails leaves its table as it was. A writer called while a
/// transaction from BeginTransaction() is open joins it instead, so a save can put every
/// table in one transaction.
///
/// Main thread only.
class SQLConnection {
public:
    /// Settings rows as (property, value) texts.
    using SettingRows = std::vector<std::pair<std::string, std::string>>;
    /// Upgrade name to number of purchases.
    using ShopElements = std::map<std::string, std::int32_t>;
    /// Shoe (pack) name to its skin rows, shoes and rows in table order.
    using SkinsByShoe = SkinRowsByShoe;

    /// The process's database in the platform's data directory, found or restored, opened and
    /// given its tables on first access. Raises (and is not created) when that fails; the next
    /// access tries again.
    static SQLConnection& Instance();
    /// Forgets the session's database, closing its connection, so that the next Instance()
    /// starts over with the data directory then installed. For tests and the headless driver.
    static void ResetInstance();

    /// The first-access steps on a database of one's own: the restore rule (DatabaseRestore),
    /// CreateConnection, CreateTables. The game uses Instance(); tests use temporary folders.
    explicit SQLConnection(std::filesystem::path databasePath);
    ~SQLConnection();
    SQLConnection(const SQLConnection&) = delete;
    SQLConnection& operator=(const SQLConnection&) = delete;

    /// Full path of the database file; the save guard keeps its backup at this path + ".bak".
    [[nodiscard]] const std::filesystem::path& DatabasePath() const { return databasePath; }

    /// Opens a connection when none is open; otherwise does nothing.
    void OpenConnection();
    /// Opens a fresh connection on DatabasePath (creating an empty database when the file is
    /// gone), replacing the current one. Raises one error naming the path when the file cannot
    /// be opened for reading and writing.
    void CreateConnection();
    /// Closes the connection; the next table operation reopens it. Refused (std::logic_error)
    /// while a transaction is open, which would otherwise be lost without a word.
    void CloseConnection();
    [[nodiscard]] bool IsOpen() const { return connection != nullptr; }
    /// Creates the seven tables where they do not exist yet.
    void CreateTables();

    /// The database file as it stands, as one consistent image (Database::Serialize), for the backup.
    /// Refused (std::logic_error) while a transaction is open: its uncommitted pages would be in it.
    [[nodiscard]] std::vector<unsigned char> FileImage();

    /// Opens a transaction (reopening the connection first when needed); until it commits or
    /// goes, every writer joins it. Nothing is stored unless it commits.
    Transaction BeginTransaction();

    /// Told about one row a lenient reader left out: the table, the row and the column, and what was wrong.
    using RowProblem = std::function<void(const std::string& problem)>;

    // Readers: one SELECT each, rows in the order SQLite returns them.
    std::vector<TokenDataPack> LoadTokens();
    /// The same, but a row whose cells cannot be read (a NULL, a text or a fraction where an integer belongs, a
    /// level beyond 32 bits) is left out and named to `unreadable`, so one damaged row costs that row only.
    std::vector<TokenDataPack> LoadTokens(const RowProblem& unreadable);
    std::vector<AccessoryDataPack> GetAccessories();
    /// A count that is not decimal text raises std::invalid_argument (std::out_of_range when too large).
    ShopElements GetShopElements();
    /// The same, but a row whose name or count cannot be read is left out and its problem (naming the row, the
    /// upgrade and the text) handed to `unreadable`, so that one damaged row does not cost the others.
    ShopElements GetShopElements(const RowProblem& unreadable);
    std::vector<std::string> GetSkinsPacks();
    SkinsByShoe GetSkins();
    /// Rows whose property or value is not a plain value (NULL, a blob) are left out: no key or
    /// value text could come of them, and the registry ignores unusable rows anyway.
    SettingRows GetConVars();
    std::vector<std::string> FetchAchievments();

    // Writers: insert each row when its key is new, then overwrite its other columns.
    void SaveTokens(const std::vector<TokenDataPack>& tokens);
    void WriteAccessories(const std::vector<AccessoryDataPack>& accessoriesDataPacks);
    void WriteShopElements(const ShopElements& elements);
    void WriteSkinsPacks(const std::vector<std::string>& skinPacks);
    void WriteSkins(const std::vector<SkinDataPack>& skins);
    /// One row per ConVar: its name and its stored text.
    void WriteConVars(const std::vector<Config::ConVar*>& conVars);
    void WriteConVars(const SettingRows& conVars);
    /// One row, in no transaction of its own; a name already stored changes nothing.
    void AddCompletedAchievment(std::string_view achievment);

private:
    /// The connection check every table operation starts with.
    Database& Connection();

    std::filesystem::path databasePath;
    std::unique_ptr<Database> connection;
};

} // namespace Quorlan::Tapstride::SQL
