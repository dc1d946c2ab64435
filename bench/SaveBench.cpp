// What one save of the whole game costs: every saveable setting, every upgrade of the catalogue, every
// research token, every skin and accessory row and the owned packs, written by the save guard in one
// transaction through the game's database layer, next to the floor for the same rows written in one
// transaction by a bare prepared-statement loop on SQLite (same journal and sync settings, a file of its
// own). The backup the guard takes before each save is measured apart, and with it the whole SaveGame.
// The last lines give the ratios; run with --benchmark_repetitions=5 for steadier figures (the medians are
// compared then).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "accessories/AccessoriesManagement.h"
#include "config/ConVar.h"
#include "config/Settings.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "persistence/Durability.h"
#include "save/InitScript.h"
#include "persistence/SQLConnection.h"
#include "save/SaveGuard.h"
#include "save/SaveGuardBackup.h"
#include "persistence/Schema.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "shop/UpgradeManagement.h"
#include "skins/PlayerController.h"
#include "skins/SkinManagement.h"
#include "tokens/TokensManagement.h"

#include "support/QuietLog.h"
#include "support/RatioToFloor.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Quorlan::Tapstride;

using Testing::TemporaryFolder;

/// Every row of one save, as texts and numbers ready to bind.
struct SaveRows {
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<SQL::AccessoryDataPack> accessories;
    std::vector<std::string> packs;
    std::vector<SQL::SkinDataPack> skins;
    std::vector<std::pair<std::string, std::string>> shop;
    std::vector<SQL::TokenDataPack> tokens;

    [[nodiscard]] std::size_t Count() const {
        return settings.size() + accessories.size() + packs.size() + skins.size() + shop.size() + tokens.size();
    }
};

/// The game after a launch, on fake services in a folder of its own, with the main screen's player
/// controller (it registers the skins and accessories) and a save guard; something of everything owned.
class LaunchedGame {
public:
    LaunchedGame() {
        Platform::InstallFakeServices(folder.path());
        Save::InitScript::OnBeforeSceneLoadRuntimeMethod();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Main");
        scene.CreateRoot("Player").AddComponent<Player::PlayerController>();
        guard = &scene.CreateRoot("SaveGuard").AddComponent<Save::SaveGuard>();
        Shop::UpgradeManagement& upgrades = Shop::UpgradeManagement::Instance();
        for (const Shop::ShopObject& upgrade : upgrades.GetElements())
            for (int i = 0; i < 30; ++i)
                upgrades.IncreamentUpgrade(upgrade.CodeName);
        for (Skins::Skin* skin : Skins::SkinManagement::Instance().GetSkins())
            skin->BuySkin();
        for (Accessories::Accessory* item : Accessories::AccessoriesManagement::Instance().GetAccessories())
            item->BuyAccessories();
        if (!guard->SaveGame()) throw std::runtime_error("the first save failed");
    }
    ~LaunchedGame() {
        Engine::SceneManager::UnloadSceneAsync("Main");
        loop.ProcessDeferredDestroys();
        Skins::SkinManagement::ResetInstance();
        Accessories::AccessoriesManagement::ResetInstance();
        Tokens::TokensManagement::ResetInstance();
        Shop::UpgradeManagement::ResetInstance();
        SQL::SQLConnection::ResetInstance();
        Platform::Services::Current().Reset();
    }

    /// The rows the guard's save writes, taken from the same managers.
    [[nodiscard]] static SaveRows Rows() {
        SaveRows rows;
        for (const Config::ConVar* conVar : Config::Settings::Instance().ConVars())
            if (conVar->CanBeSaved()) rows.settings.emplace_back(conVar->getName(), conVar->StoredText());
        for (const Accessories::Accessory* item : Accessories::AccessoriesManagement::Instance().GetAccessories())
            rows.accessories.push_back({item->GetSkinName(), item->IsOwned(), item->IsSelected()});
        for (const Skins::SkinPack* pack : Skins::SkinManagement::Instance().GetSkinPacks())
            if (pack->Owned()) rows.packs.push_back(pack->Name());
        for (const Skins::Skin* skin : Skins::SkinManagement::Instance().GetSkins())
            rows.skins.push_back({skin->GetPackName(), skin->GetSkinName(), skin->IsSelected(), skin->IsOwned()});
        Shop::UpgradeManagement& upgrades = Shop::UpgradeManagement::Instance();
        for (const Shop::ShopObject& upgrade : upgrades.GetElements()) {
            rows.shop.emplace_back(upgrade.CodeName, std::to_string(upgrades.GetUpgradesCount(upgrade.CodeName)));
            rows.tokens.push_back({upgrade.CodeName, Tokens::TokensManagement::Instance().GetTokenLvl(upgrade.CodeName),
                                   Tokens::TokensManagement::Instance().GetTimestampForUpgrade(upgrade.CodeName)});
        }
        return rows;
    }

    Testing::QuietLog quiet;
    TemporaryFolder folder{"tapstride-bench"};
    Engine::EngineLoop loop;
    Save::SaveGuard* guard = nullptr;
};

void Check(sqlite3* db, int result, const char* what) {
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
    }
}

void Exec(sqlite3* db, std::string_view sql) {
    Check(db, sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr), "exec");
}

/// A table's insert-or-ignore and update, prepared once.
class RowWriter {
public:
    RowWriter(sqlite3* connection, const char* insert, const char* update) : db(connection) {
        Check(db, sqlite3_prepare_v2(db, insert, -1, &statements[0], nullptr), insert);
        if (update) Check(db, sqlite3_prepare_v2(db, update, -1, &statements[1], nullptr), update);
    }
    ~RowWriter() {
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
    }
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    /// Binds the row (by position) to both statements and runs them.
    template <class Bind> void Write(Bind bind) {
        for (sqlite3_stmt* statement : statements) {
            if (!statement) continue;
            bind(statement);
            Check(db, sqlite3_step(statement), "step");
            sqlite3_reset(statement);
        }
    }

private:
    sqlite3* db;
    sqlite3_stmt* statements[2] = {nullptr, nullptr};
};

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

/// The save guard's tables, without the backup.
void SaveTables(benchmark::State& state) {
    LaunchedGame game;
    state.counters["rows"] = static_cast<double>(LaunchedGame::Rows().Count());
    for (auto _ : state)
        Save::SaveGuard::WriteTables();
}
BENCHMARK(SaveTables)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

/// The main thread's share of the backup: the database's image out of the connection and its digest.
void Backup(benchmark::State& state) {
    LaunchedGame game;
    for (auto _ : state) {
        std::vector<unsigned char> image = SQL::SQLConnection::Instance().FileImage();
        benchmark::DoNotOptimize(Save::SaveGuardBackup::ContentDigest(image));
    }
}
BENCHMARK(Backup)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

/// The worker's share: the image written beside the old copy, flushed, renamed over it, the folder flushed.
void BackupWrite(benchmark::State& state) {
    LaunchedGame game;
    const std::vector<unsigned char> image = SQL::SQLConnection::Instance().FileImage();
    for (auto _ : state)
        Save::SaveGuardBackup::WriteImage(image, game.guard->DatabaseBackupPath);
}
BENCHMARK(BackupWrite)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

/// What the autosave costs the main thread every 30 seconds: the backup's image and the tables. The copy
/// being written meanwhile is waited for outside the timing, as 30 seconds would leave it done.
void SaveGame(benchmark::State& state) {
    LaunchedGame game;
    for (auto _ : state) {
        if (!game.guard->SaveGame()) state.SkipWithError("a save failed");
        state.PauseTiming();
        game.guard->FinishBackup();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveGame)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

void RawSqliteFloor(benchmark::State& state) {
    SaveRows rows;
    {
        LaunchedGame game; // only for the same rows
        rows = LaunchedGame::Rows();
    }
    TemporaryFolder folder{"tapstride-bench"};
    sqlite3* db = nullptr;
    const std::string file = (folder / "floor.sqlite").string();
    Check(db, sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), "open");
    Exec(db, SQL::Durability::JournalModePragma);
    Exec(db, SQL::Durability::SynchronousPragma);
    for (std::string_view statement : SQL::Schema::CreateStatements)
        Exec(db, statement);
    {
        RowWriter settings(db, "INSERT OR IGNORE INTO `settings` VALUES (?1, ?2)",
                           "UPDATE `settings` SET `value` = ?2 WHERE `property` = ?1");
        RowWriter accessories(db, "INSERT OR IGNORE INTO `accessories` VALUES (?1, ?2, ?3)",
                              "UPDATE `accessories` SET `owned` = ?2, `selected` = ?3 WHERE `name` = ?1");
        RowWriter packs(db, "INSERT OR IGNORE INTO `skins_packs` VALUES (?1)", nullptr);
        RowWriter skins(db, "INSERT OR IGNORE INTO `skins` VALUES (?1, ?2, ?3, ?4)",
                        "UPDATE `skins` SET `owned` = ?3, `selected` = ?4 WHERE `shoe` = ?1 AND `skinname` = ?2");
        RowWriter shop(db, "INSERT OR IGNORE INTO `shop` VALUES (?1, ?2)",
                       "UPDATE `shop` SET `count` = ?2 WHERE `name` = ?1");
        RowWriter tokens(db, "INSERT OR IGNORE INTO `tokens` VALUES (?1, ?2, ?3)",
                         "UPDATE `tokens` SET `level` = ?2, `timestampend` = ?3 WHERE `token_name` = ?1");
        for (auto _ : state) {
            Exec(db, "BEGIN IMMEDIATE");
            for (const auto& [name, value] : rows.settings)
                settings.Write([&](sqlite3_stmt* s) { BindText(s, 1, name), BindText(s, 2, value); });
            for (const auto& item : rows.accessories)
                accessories.Write([&](sqlite3_stmt* s) {
                    BindText(s, 1, item.AccessoryName);
                    sqlite3_bind_int(s, 2, item.Owned);
                    sqlite3_bind_int(s, 3, item.Selected);
                });
            for (const auto& pack : rows.packs)
                packs.Write([&](sqlite3_stmt* s) { BindText(s, 1, pack); });
            for (const auto& skin : rows.skins)
                skins.Write([&](sqlite3_stmt* s) {
                    BindText(s, 1, skin.ShoeName);
                    BindText(s, 2, skin.SkinName);
                    sqlite3_bind_int(s, 3, skin.Owned);
                    sqlite3_bind_int(s, 4, skin.Selected);
                });
            for (const auto& [name, count] : rows.shop)
                shop.Write([&](sqlite3_stmt* s) { BindText(s, 1, name), BindText(s, 2, count); });
            for (const auto& token : rows.tokens)
                tokens.Write([&](sqlite3_stmt* s) {
                    BindText(s, 1, token.UpgradeName);
                    sqlite3_bind_int(s, 2, token.TokenLvl);
                    sqlite3_bind_int64(s, 3, token.TimestampEnd);
                });
            Exec(db, "COMMIT");
        }
    }
    sqlite3_close(db);
}
BENCHMARK(RawSqliteFloor)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

} // namespace

int main(int argc, char** argv) {
    return Quorlan::Tapstride::Bench::RunWithRatiosToFloor(argc, argv, "RawSqliteFloor",
                                                           {"SaveTables", "Backup", "BackupWrite", "SaveGame"});
}
