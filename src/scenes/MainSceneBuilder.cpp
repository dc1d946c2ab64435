/*
 * Builds the main scene in four steps that must run in the order listed, since the later ones use
 * what earlier ones left in a shared Build. The first reads the tuning and makes the canvas and
 * sounds; the second adds the sneaker, combo bar and header. The third adds windows, toolbar,
 * minigames and offers and gathers the start-up windows. The last passes those to the managers,
 * adds announcements, adverts and the error canvas, then clears the Build so the same steps can
 * run again.
 */
#include "scenes/MainSceneBuilder.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "promo/PromoCodes.h"
#include "rewards/Popup_BoostOffer.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/helpers/ErrorCanvas.h"
#include "ui/helpers/MessageBoxTemplate.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Scenes {

namespace {

/// What the steps hand on to one another while one scene is built.
struct Build {
    Tuning tuning;
    Engine::GameObject* canvas = nullptr;
    Engine::AudioSource* click = nullptr;
    // Gathered piece by piece in the third step, then read by BuildManagers in the last.
    MainScene::StartupWindows startup;
    Engine::AudioSource* fanfare = nullptr;
};

} // namespace

std::vector<Engine::SceneBuildStep> MainSceneBuilder::Steps() {
    // The steps run after this function has returned, so each lambda shares ownership; a local
    // captured by reference would dangle.
    auto build = std::make_shared<Build>();
    return {
        [build](Engine::Scene& scene) {
            build->tuning = Tuning::Load();
            Helpers::UI::MessageBoxTemplate::Register();
            MainScene::RegisterTemplates(build->tuning);
            build->canvas = &MainScene::BuildCanvas(scene);
            const MainScene::Sounds sounds = MainScene::BuildAudio(scene, build->tuning);
            build->click = sounds.click;
            build->fanfare = sounds.fanfare;
        },
        [build](Engine::Scene&) {
            MainScene::BuildSneaker(*build->canvas, build->tuning);
            MainScene::BuildComboBar(*build->canvas, build->tuning, build->click);
            MainScene::BuildHeader(*build->canvas, build->tuning);
        },
        [build](Engine::Scene& scene) {
            // Built before the toolbar (which opens them) but drawn after it, over everything on the canvas.
            MainScene::Windows windows = MainScene::BuildWindows(*build->canvas, build->tuning, build->click);
            MainScene::BuildCollectionWindows(*build->canvas, build->tuning, build->click, windows);
            // The redeemer lives on a root of its own, so it keeps polling while its window is closed.
            auto& promoCodes = scene.CreateRoot("PromoCodes").AddComponent<Promo::PromoCodes>();
            // The manager is looked up at each call, not captured now; while there is none,
            // closing does nothing.
            promoCodes.closeWindows = [] {
                if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->CloseWindow();
            };
            // Finding no LoadingScreen counts as shown; one that is found must have finished.
            promoCodes.shownToThePlayer = [] {
                const auto* loading = Engine::GameObject::FindObjectOfType<LoadingScreen>();
                return loading == nullptr || loading->Finished();
            };
            MainScene::BuildShellWindows(*build->canvas, build->tuning, build->click, windows, promoCodes);
            MainScene::BuildToolbar(*build->canvas, build->tuning, windows, build->click);
            // Moves the toolbar to the shop window's place among the siblings, which puts it under
            // the windows. The index is read again for each later move, because an earlier one may
            // have shifted it.
            build->canvas->Find("Toolbar")->SetSiblingIndex(windows.shop->GetSiblingIndex());
            MainScene::WireCollectionBadges(*build->canvas, windows);
            build->startup = MainScene::BuildStartupWindows(*build->canvas, *windows.boost, build->click);
            build->startup.rateApp = windows.rateApp;
            for (const MainScene::ToolbarEntry& entry : windows.toolbar)
                if (entry.name == "Avatar") build->startup.avatar = entry.window;
            const MainScene::MinigameScreens games = MainScene::BuildMinigames(scene, *build->canvas, build->click);
            MainScene::BuildMinigameEntries(*build->canvas, games, build->click);
            // Under the windows, like the rest of the main screen.
            build->canvas->Find("Minigames")->SetSiblingIndex(windows.shop->GetSiblingIndex());
            // Uses startup.rewards, so BuildStartupWindows must have run before this.
            const MainScene::BoostOffers offers = MainScene::BuildBoostOffers(
                *build->canvas, build->tuning, windows, *build->startup.rewards, build->click);
            // The pointers stay null when the offers could not be loaded, and a null one is not
            // passed on.
            for (Popups::BoostOfferPopup* offer : {offers.account, offers.time})
                if (offer != nullptr) build->startup.boostOffers.push_back(offer);
        },
        [build](Engine::Scene& scene) {
            MainScene::BuildManagers(scene, build->startup);
            MainScene::BuildAnnouncements(*build->canvas, build->fanfare);
            MainScene::BuildAdverts(scene, build->click);
            Helpers::UI::ErrorCanvas::Create(scene);
            // A later load of the scene starts from a fresh reading of the tuning.
            *build = Build{};
        },
    };
}

} // namespace Quorlan::Tapstride::Scenes
