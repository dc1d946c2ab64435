#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/audio/ClickSound.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/HideToolbar.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

Engine::GameObject& BuildBoostWindow(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click) {
    Kit::Frame frame = Kit::WindowFrame(canvas, "BoostWindow", "Boosts", tuning.layout.WindowCenter, {560, 420});
    frame.Window.AddComponent<Helpers::UI::HideToolbar>();
    Kit::Label(Kit::Place(frame.Panel, "Hint", {280, 200}, {500, 200}),
               "Gold bars come with daily rewards, levels and boxes.", Kit::Type::Body, Kit::Palette::TextOnLight);
    frame.Close.gameObject().AddComponent<Helpers::Audio::ClickSound>().Source = click;
    frame.Close.onClick.AddListener([] {
        if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoBack();
    });
    Kit::RaiseCloseButton(frame);
    return frame.Window;
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
