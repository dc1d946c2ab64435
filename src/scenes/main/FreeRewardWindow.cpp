#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "rewards/FreeRewardsPanel.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/helpers/HideAtStart.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

void BuildFreeRewardWindow(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click,
                           Windows& windows) {
    Popups::FreeRewardContent content;
    try {
        content = Popups::FreeRewardContent::Load();
    } catch (const std::exception& error) {
        // The window still opens, empty; nothing else depends on it.
        Engine::Log::Error(std::string("Free rewards not loaded: ") + error.what());
    }
    const Engine::Vector2 size{tuning.layout.WindowSize.x, 420};
    Kit::Frame frame = Kit::WindowFrame(canvas, "Popup_FreeRewards", "Free rewards", tuning.layout.WindowCenter, size);
    Popups::BuildFreeRewardRows(frame.Panel, content, {0, -Kit::Metrics::TitleBand - 90}, 140, click);
    Kit::RaiseCloseButton(frame);
    MakeWindow(frame.Window, frame.Close, click);
    windows.toolbar.push_back({"FreeRewards", "sprites/icons/gift", "Free", &frame.Window});
    // Woken with the scene, so the cooldowns are published (for the reminders) before the window first opens.
    frame.Window.AddComponent<Helpers::UI::HideAtStart>();
    frame.Window.SetActive(true);
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
