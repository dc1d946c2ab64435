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

void BuildManagers(Engine::Scene& scene) {
    Engine::GameObject& managers = scene.CreateRoot("Managers");
    managers.AddComponent<Helpers::UI::UIManager>();
    // The reminders come first on the guard's object: the guard takes them when it is created.
    managers.AddComponent<Player::PlayerInactiveNotifications>().notifications =
        Player::ReadNotificationPackets("Notifications/reminders");
    managers.AddComponent<Save::SaveGuard>();
    managers.AddComponent<Config::RemoteSettingsWatch>();
    // The avatar, privacy and rate-app windows are not part of the game yet: left unassigned, they are skipped.
    managers.AddComponent<LoadedSceneScript>();
    scene.CreateRoot("EventSystem").AddComponent<Engine::EventSystem>();
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
