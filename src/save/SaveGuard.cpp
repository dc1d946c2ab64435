#include "save/SaveGuard.h"

#include <exception>
#include <string>

#include "accessories/AccessoriesManagement.h"
#include "config/Settings.h"
#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "persistence/DatabaseRestore.h"
#include "persistence/SQLConnection.h"
#include "save/SaveGuardBackup.h"
#include "save/SaveGuardNotifications.h"
#include "platform/Services.h"
#include "platform/analytics/IAppEvents.h"
#include "shop/UpgradeManagement.h"
#include "skins/SkinManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Save {

namespace {

SaveGuard* current = nullptr;

Platform::IAppEvents& AppEvents() {
    return Platform::Services::Current().AppEvents();
}

/// Runs a lifecycle step whose failure must not keep the steps after it from running.
template <class Step> void Attempt(const char* what, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(what) + " failed: " + error.what());
    }
}

} // namespace

SaveGuard* SaveGuard::Instance() {
    return current;
}

void SaveGuard::Awake() {
    if (!AppEvents().IsInitialized()) {
        AppEvents().Initialize([] {
            AppEvents().ActivateApp();
            AppEvents().LogAppEvent(GameStartEvent);
        });
    }
    // Without a database now, every save tries to open it again.
    Attempt("Opening the save database", [this] { TakeDatabasePaths(); });
    current = this;
    inactiveNotifications = GetComponent<SaveGuardNotifications>();
    StartCoroutine(AutoSave());
}

void SaveGuard::OnDestroy() {
    if (current == this) current = nullptr;
}

void SaveGuard::TakeDatabasePaths() {
    DatabasePath = SQL::SQLConnection::Instance().DatabasePath();
    DatabaseBackupPath = SQL::DatabaseRestore::BackupPath(DatabasePath);
}

Engine::Routine SaveGuard::AutoSave() {
    // A failed save is logged by SaveGame and does not end the chain: the next one may well succeed.
    for (;;) {
        co_await Engine::WaitForSecondsRealtime{AutosaveSeconds};
        SaveGame();
    }
}

void SaveGuard::Stop() {
    stopped = true;
    StopAllCoroutines();
}

bool SaveGuard::SaveGame() {
    if (stopped) return false;
    try {
        WriteSave();
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Saving the game failed: ") + error.what());
        return false;
    }
}

bool SaveGuard::ForceSaveGame() {
    return SaveGame();
}

void SaveGuard::WriteSave() {
    if (DatabasePath.empty()) TakeDatabasePaths();
    // The file as the previous save left it; a missing database ends the save here, before any write.
    SaveGuardBackup::Write(DatabasePath, DatabaseBackupPath);
    WriteTables();
}

void SaveGuard::WriteTables() {
    // Until the daily reward has been dealt with in this run, offline income counts from the old stamp.
    Config::Settings& settings = Config::Settings::Instance();
    if (settings.getBool("dailyreward_taken")) settings.setValue("offline_income", Config::Timestamp::time());

    // Every table in one transaction: a crash at any instant leaves the previous save or this one.
    SQL::Transaction save = SQL::SQLConnection::Instance().BeginTransaction();
    settings.DumpConVars();
    Accessories::AccessoriesManagement::Instance().SaveAccessories();
    Skins::SkinManagement::Instance().SaveSkins();
    Shop::UpgradeManagement::Instance().SaveShopElements();
    Tokens::TokensManagement::Instance().SaveTokens();
    save.Commit();
}

void SaveGuard::MakeNotifications() {
    if (!inactiveNotifications) inactiveNotifications = GetComponent<SaveGuardNotifications>();
    if (inactiveNotifications) inactiveNotifications->SetupNotifications();
}

void SaveGuard::OnApplicationPause(bool paused) {
    if (stopped) return;
    SaveGame();
    if (paused) return;
    if (AppEvents().IsInitialized()) {
        AppEvents().ActivateApp();
    } else {
        AppEvents().Initialize([] { AppEvents().ActivateApp(); });
    }
}

void SaveGuard::OnApplicationFocus(bool focused) {
    if (stopped) return;
    if (focused) {
        Attempt("Reopening the save database", [] { SQL::SQLConnection::Instance().OpenConnection(); });
        SaveGame();
        return;
    }
    SaveGame();
    Attempt("Closing the save database", [] { SQL::SQLConnection::Instance().CloseConnection(); });
    MakeNotifications();
}

} // namespace Quorlan::Tapstride::Save
