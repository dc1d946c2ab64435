// What one save of the settings costs: the registry's DumpConVars through the game's database
// layer (32 saveable settings, one transaction), next to the floor for the same work: the same
// rows written in one transaction by a bare prepared-statement loop on SQLite, with the same
// journal and sync settings, on a file of its own. The last lines give the ratios; run with
// --benchmark_repetitions=5 for steadier figures (the medians are compared then).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/ConVar.h"
#include "config/Settings.h"
#include "persistence/SqlConVarTable.h"
#include "persistence/Durability.h"
#include "persistence/SQLConnection.h"
#include "persistence/Schema.h"
#include "platform/Services.h"
#include "platform/clock/FakeClock.h"
#include "platform/remote/FakeRemoteSettings.h"

#include "support/RatioToFloor.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Quorlan::Tapstride;

using Testing::TemporaryFolder;

/// The registry with the game's defaults, its settings table on a database of its own.
struct GameSettings {
    GameSettings() {
        Platform::Services::Current().Clock(std::make_unique<Platform::FakeClock>());
        Platform::Services::Current().RemoteSettings(std::make_unique<Platform::FakeRemoteSettings>());
        connection = std::make_unique<SQL::SQLConnection>(folder / "data.sqlite");
        Config::Settings::Instance().LoadDefaults();
        Config::Settings::Instance().Table(std::make_unique<Config::SqlConVarTable>(*connection));
    }
    ~GameSettings() { Config::Settings::Instance().Table(nullptr); }

    /// The rows one save writes: every saveable setting's name and stored text.
    static SQL::SQLConnection::SettingRows SavedRows() {
        SQL::SQLConnection::SettingRows rows;
        for (const Config::ConVar* conVar : Config::Settings::Instance().ConVars()) {
            if (conVar->CanBeSaved()) rows.emplace_back(conVar->getName(), conVar->StoredText());
        }
        return rows;
    }

    TemporaryFolder folder{"tapstride-bench"};
    std::unique_ptr<SQL::SQLConnection> connection;
};

void Check(sqlite3* db, int result, const char* what) {
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
    }
}

void Exec(sqlite3* db, std::string_view sql) {
    Check(db, sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr), "exec");
}

void DumpConVars(benchmark::State& state) {
    GameSettings game;
    state.counters["rows"] = static_cast<double>(GameSettings::SavedRows().size());
    for (auto _ : state)
        Config::Settings::Instance().DumpConVars();
}
BENCHMARK(DumpConVars)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

/// The database layer alone, with the texts made beforehand.
void WriteConVarsRows(benchmark::State& state) {
    GameSettings game;
    const auto rows = GameSettings::SavedRows();
    for (auto _ : state)
        game.connection->WriteConVars(rows);
}
BENCHMARK(WriteConVarsRows)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

void RawSqliteFloor(benchmark::State& state) {
    GameSettings game; // only for the same rows
    const auto rows = GameSettings::SavedRows();
    TemporaryFolder folder{"tapstride-bench"};
    sqlite3* db = nullptr;
    const std::string file = (folder / "floor.sqlite").string();
    Check(db, sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), "open");
    Exec(db, SQL::Durability::JournalModePragma);
    Exec(db, SQL::Durability::SynchronousPragma);
    Exec(db, SQL::Schema::CreateStatements[0]);
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
    Check(db, sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO `settings` VALUES (?1, ?2)", -1, &insert, nullptr),
          "insert");
    Check(db, sqlite3_prepare_v2(db, "UPDATE `settings` SET `value` = ?2 WHERE `property` = ?1", -1, &update, nullptr),
          "update");
    for (auto _ : state) {
        Exec(db, "BEGIN IMMEDIATE");
        for (const auto& [name, value] : rows) {
            for (sqlite3_stmt* statement : {insert, update}) {
                sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
                sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                Check(db, sqlite3_step(statement), "step");
                sqlite3_reset(statement);
            }
        }
        Exec(db, "COMMIT");
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(update);
    sqlite3_close(db);
}
BENCHMARK(RawSqliteFloor)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

} // namespace

int main(int argc, char** argv) {
    return Quorlan::Tapstride::Bench::RunWithRatiosToFloor(argc, argv, "RawSqliteFloor", {"DumpConVars", "WriteConVarsRows"});
}
