#include "save/InitScript.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "config/Settings.h"
#include "save/LoadGate.h"
#include "persistence/SQLConnection.h"
#include "platform/Services.h"
#include "platform/app/IAppInfo.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/remote/IRemoteSettings.h"
#include "shop/UpgradeManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Save {

void InitScript::OnBeforeSceneLoadRuntimeMethod() {
    // Saves stay refused unless everything below has loaded: a save after a failed load would write the
    // defaults over the player's progress.
    LoadGate::Loading();
    try {
        LoadEverything();
    } catch (const std::exception& error) {
        LoadGate::Failed(error.what());
        throw;
    }
    LoadGate::Loaded();
}

void InitScript::LoadEverything() {
    // A process may hold more than one run of the game (the headless driver, end-to-end tests): each
    // starts from what is on disk, never from a database or managers of the run before.
    SQL::SQLConnection::ResetInstance();
    Tokens::TokensManagement::ResetInstance();
    Shop::UpgradeManagement::ResetInstance();

    Config::Settings& settings = Config::Settings::Instance();
    settings.LoadDefaults();
    settings.LoadSave();
    // The remote variables exist now and listen to the service: one fetch gives them its values before
    // any price or advert counter reads them. Later changes arrive through the main scene's watch.
    Platform::Services::Current().RemoteSettings().Refresh();

    // A lifetime counter: held at its largest value rather than wrapping negative.
    const std::int32_t launches = settings.getInt("open_app_count");
    settings.setValue("open_app_count", launches == std::numeric_limits<std::int32_t>::max() ? launches : launches + 1);
    settings.setValue("last_version", Platform::Services::Current().AppInfo().Version());

    // Reminders are for while the game is away; they are scheduled afresh when it loses focus.
    Platform::Services::Current().LocalNotifications().CancelAll();

    // The research manager builds one token per upgrade, so the upgrades come first.
    (void)Shop::UpgradeManagement::Instance();
    (void)Tokens::TokensManagement::Instance();
    Shop::UpgradeManagement::Instance().RecalculateProfits();
}

void InitScript::OnAfterSceneLoadRuntimeMethod() {}

} // namespace Quorlan::Tapstride::Save
