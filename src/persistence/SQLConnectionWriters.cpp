// The table writers of SQLConnection. Each stores a whole collection in one transaction (or
// within the caller's, when one is open): the insert adds a row for a new key, the update then
// puts the element's values into the row, new or old.

#include <optional>
#include <stdexcept>
#include <string>

#include "config/ConVar.h"
#include "persistence/SQLConnection.h"
#include "persistence/sqlite/Database.h"

namespace Quorlan::Tapstride::SQL {

namespace {
/// Runs the insert and then (when given) the update for every element, binding each element's
/// parameters to both. The statements are released before the commit, and on any failure the
/// transaction scope undoes every row of this call.
template <class Collection, class BindElement>
void WriteEach(Database& database, std::string_view insert, std::string_view update, const Collection& elements,
               BindElement bind) {
    Transaction transaction(database);
    {
        Statement insertRow = database.Prepare(insert);
        std::optional<Statement> updateRow;
        if (!update.empty()) updateRow.emplace(database.Prepare(update));
        for (const auto& element : elements) {
            bind(insertRow, element);
            insertRow.Run();
            if (updateRow) {
                bind(*updateRow, element);
                updateRow->Run();
            }
        }
    }
    transaction.Commit();
}
} // namespace

void SQLConnection::SaveTokens(const std::vector<TokenDataPack>& tokens) {
    WriteEach(Connection(), "INSERT OR IGNORE INTO `tokens` VALUES (@token_name , @level, @timestampend)",
              "UPDATE `tokens` SET `level` = @level, `timestampend` = @timestampend WHERE `token_name` = @token_name",
              tokens, [](Statement& statement, const TokenDataPack& token) {
                  statement.BindText("@token_name", token.UpgradeName)
                      .BindInteger("@level", token.TokenLvl)
                      .BindInteger("@timestampend", token.TimestampEnd);
              });
}

void SQLConnection::WriteAccessories(const std::vector<AccessoryDataPack>& accessoriesDataPacks) {
    WriteEach(Connection(), "INSERT OR IGNORE INTO `accessories` VALUES (@name, @owned, @selected)",
              "UPDATE `accessories` SET `owned` = @owned, `selected` = @selected WHERE `name` = @name",
              accessoriesDataPacks, [](Statement& statement, const AccessoryDataPack& accessory) {
                  statement.BindText("@name", accessory.AccessoryName)
                      .BindBoolean("@owned", accessory.Owned)
                      .BindBoolean("@selected", accessory.Selected);
              });
}

void SQLConnection::WriteShopElements(const ShopElements& elements) {
    // The count is kept as decimal text, which is what the shop reader expects back.
    WriteEach(Connection(), "INSERT OR IGNORE INTO `shop` VALUES (@name, @count)",
              "UPDATE `shop` SET `count` = @count WHERE `name` = @name", elements,
              [](Statement& statement, const ShopElements::value_type& element) {
                  statement.BindText("@name", element.first).BindText("@count", std::to_string(element.second));
              });
}

void SQLConnection::WriteSkinsPacks(const std::vector<std::string>& skinPacks) {
    // A pack row holds nothing but its name, so there is nothing to update.
    WriteEach(Connection(), "INSERT OR IGNORE INTO `skins_packs` VALUES (@name)", {}, skinPacks,
              [](Statement& statement, const std::string& pack) { statement.BindText("@name", pack); });
}

void SQLConnection::WriteSkins(const std::vector<SkinDataPack>& skins) {
    WriteEach(Connection(), "INSERT OR IGNORE INTO `skins` VALUES (@shoe, @skin, @owned, @selected)",
              "UPDATE `skins` SET `owned` = @owned, `selected` = @selected WHERE `shoe` = @shoe AND `skinname` = @skin",
              skins, [](Statement& statement, const SkinDataPack& skin) {
                  statement.BindText("@shoe", skin.ShoeName)
                      .BindText("@skin", skin.SkinName)
                      .BindBoolean("@owned", skin.Owned)
                      .BindBoolean("@selected", skin.Selected);
              });
}

namespace {
constexpr std::string_view InsertSetting = "INSERT OR IGNORE INTO `settings` VALUES (@cvar_name , @cvar_value)";
constexpr std::string_view UpdateSetting = "UPDATE `settings` SET `value` = @cvar_value WHERE `property` = @cvar_name";

void BindSetting(Statement& statement, std::string_view name, std::string_view value) {
    statement.BindText("@cvar_name", name).BindText("@cvar_value", value);
}
} // namespace

void SQLConnection::WriteConVars(const std::vector<Config::ConVar*>& conVars) {
    WriteEach(Connection(), InsertSetting, UpdateSetting, conVars,
              [](Statement& statement, const Config::ConVar* conVar) {
                  if (!conVar) throw std::invalid_argument("no ConVar given to store in the settings table");
                  BindSetting(statement, conVar->getName(), conVar->StoredText());
              });
}

void SQLConnection::WriteConVars(const SettingRows& conVars) {
    WriteEach(Connection(), InsertSetting, UpdateSetting, conVars,
              [](Statement& statement, const SettingRows::value_type& row) {
                  BindSetting(statement, row.first, row.second);
              });
}

void SQLConnection::AddCompletedAchievment(std::string_view achievment) {
    Statement insert = Connection().Prepare("INSERT OR IGNORE INTO `achievments` VALUES (@name)");
    insert.BindText("@name", achievment).Run();
}

} // namespace Quorlan::Tapstride::SQL
