#include "save/SaveGuard.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "accessories/AccessoriesManagement.h"
#include "config/GameSession.h"
#include "config/Settings.h"
#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "persistence/DatabaseRestore.h"
#include "save/LoadGate.h"
#include "persistence/SQLConnection.h"
#include "save/SaveGuardBackup.h"
#include "save/SaveGuardNotifications.h"
#include "platform/Services.h"
#include "platform/analytics/IAppEvents.h"
#include "platform/storage/IDataDirectory.h"
#include "shop/UpgradeManagement.h"
#include "skins/SkinManagement.h"
#include "tokens/TokensManagement.h"
#include "ui/helpers/Message.h"

namespace Quorlan::Tapstride::Save {

namespace {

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
    return Config::GameSession::PublishedCurrent<SaveGuard>();
}

SaveGuard::SaveGuard() = default;

SaveGuard::~SaveGuard() = default;

void SaveGuard::Awake() {
    if (!AppEvents().IsInitialized()) {
        AppEvents().Initialize([] {
            AppEvents().ActivateApp();
            AppEvents().LogAppEvent(GameStartEvent);
        });
    }
    // Without a database now, every save tries to open it again.
    Attempt("Opening the save database", [this] { TakeDatabasePaths(); });
    Config::GameSession::Get().Publish(this);
    inactiveNotifications = GetComponent<SaveGuardNotifications>();
    StartCoroutine(AutoSave());
}

void SaveGuard::Start() {
    if (LoadGate::SavesAllowed()) return;
    Attempt("Telling the player the save could not be read", [] {
        const std::string folder = Platform::Services::Current().DataDirectory().Path().string();
        Helpers::UI::Message::ShowBox(LoadFailedMessage, {folder});
    });
}

void SaveGuard::OnDestroy() {
    Config::GameSession::WithdrawCurrent(this);
    // A quit waits for a backup in flight rather than leaving it to the process's end.
    FinishBackup();
}

void SaveGuard::FinishBackup() {
    if (backup) backup->Finish();
}

void SaveGuard::TakeDatabasePaths() {
    DatabasePath = SQL::SQLConnection::Instance().DatabasePath();
    DatabaseBackupPath = SQL::DatabaseRestore::BackupPath(DatabasePath);
    backup = std::make_unique<SaveGuardBackup>(DatabaseBackupPath);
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
    if (!LoadGate::SavesAllowed()) {
        if (!refusalLogged) {
            Engine::Log::Error("Not saving: the save could not be loaded at start-up (" + LoadGate::Failure() +
                               "), and saving now would write over it");
        }
        refusalLogged = true;
        return false;
    }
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
    // Reopening would make a new, empty database where the player's file was: end the save here instead.
    std::error_code error;
    if (!std::filesystem::is_regular_file(DatabasePath, error)) {
        throw std::runtime_error("the database " + DatabasePath.string() + " is missing");
    }
    std::optional<std::vector<unsigned char>> image = PreviousSave();
    // With no copy on disk yet, the first one is written before anything else.
    if (image && !backup->HasCopy()) backup->Keep(std::move(*std::exchange(image, std::nullopt)));
    WriteTables();
    // After the commit: a copy being written must never take the disk space the save itself needs.
    if (image) backup->Keep(std::move(*image));
}

std::optional<std::vector<unsigned char>> SaveGuard::PreviousSave() {
    try {
        // The file as the previous save left it, from the connection's own pages.
        return SQL::SQLConnection::Instance().FileImage();
    } catch (const std::exception& failure) {
        backup->Failed(failure.what());
        return std::nullopt;
    }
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
