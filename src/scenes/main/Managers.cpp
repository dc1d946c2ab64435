/*
 * Builds the Managers root of the main scene, with navigation, reminders, save guard, settings
 * watch and the loaded-scene script on it, and a separate root for the event system. The startup
 * windows have to exist already: they are wired into navigation first, and the script then gets
 * the same three.
 */
#include "config/RemoteSettingsWatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "save/PlayerInactiveNotifications.h"
#include "save/SaveGuard.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/loading/LoadedSceneScript.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

void BuildManagers(Engine::Scene& scene, const StartupWindows& startup) {
    Engine::GameObject& managers = scene.CreateRoot("Managers");
    auto& navigation = managers.AddComponent<Helpers::UI::UIManager>();
    WireStartupWindows(startup, navigation);
    // The reminders come first on the guard's object: the guard takes them when it is created.
    managers.AddComponent<Player::PlayerInactiveNotifications>().notifications =
        Player::ReadNotificationPackets("Notifications/reminders");
    managers.AddComponent<Save::SaveGuard>();
    managers.AddComponent<Config::RemoteSettingsWatch>();
    // The windows are assigned after AddComponent returns, so the script cannot use them while
    // being created.
    auto& start = managers.AddComponent<LoadedSceneScript>();
    start.WindowPrivacy = startup.privacy;
    start.WindowRateApp = startup.rateApp;
    start.WindowAvatar = startup.avatar;
    scene.CreateRoot("EventSystem").AddComponent<Engine::EventSystem>();
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
