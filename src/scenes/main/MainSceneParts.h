#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Engine {
class AudioSource;
class GameObject;
class Scene;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Scenes {

struct Tuning;

/// The pieces of the main scene, each built as an editor would hold it: objects, components and their
/// fields. Each returns what later pieces wire to.
namespace MainScene {

/// Names of the templates the main scene registers in Resources.
inline constexpr std::string_view TapEffectTemplate = "Main/TapEffect";
inline constexpr std::string_view TapTextTemplate = "Main/TapText";
inline constexpr std::string_view BrushTemplate = "Main/Brush";

/// The object tagged "CanvasMain" with the interface canvas and the background.
Engine::GameObject& BuildCanvas(Engine::Scene& scene);
/// The sources of the scene, each following its sound switch.
struct Sounds {
    Engine::AudioSource* click = nullptr;
    Engine::AudioSource* fanfare = nullptr;
};
/// The looping music, the interface click, and the sounds of play (a tap, a purchase, a level-up, a
/// completed research).
Sounds BuildAudio(Engine::Scene& scene, const Tuning& tuning);
/// What tells the player of a research completed: on the interface canvas, so it waits until that shows.
void BuildAnnouncements(Engine::GameObject& canvas, Engine::AudioSource* fanfare);
/// The tap burst, the floating tap text and the cleaning brush, registered as templates.
void RegisterTemplates(const Tuning& tuning);
/// The big sneaker: its picture with the skin on show and the tap animation, the dirt overlay.
void BuildSneaker(Engine::GameObject& canvas, const Tuning& tuning);
/// The combo bar under the sneaker with its soap button, brush, hint window and arrow.
void BuildComboBar(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click);
/// The header: level badge and bar, cash and income per second, boxes and gold bars, the doubling sign.
void BuildHeader(Engine::GameObject& canvas, const Tuning& tuning);

/// The windows the toolbar opens.
struct Windows {
    Engine::GameObject* shop = nullptr;
    Engine::GameObject* research = nullptr;
};
/// The shop and research windows, hidden, each hiding the toolbar while shown and closing with its button.
Windows BuildWindows(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click);
/// The bottom toolbar with one button per window.
void BuildToolbar(Engine::GameObject& canvas, const Tuning& tuning, const Windows& windows, Engine::AudioSource* click);
/// Navigation, the save guard, the scene's start-up and the pointer events, as roots of the scene.
void BuildManagers(Engine::Scene& scene);
/// The ads facade with what the player sees of adverts: the advert card and the banner strip.
void BuildAdverts(Engine::Scene& scene, Engine::AudioSource* click);

} // namespace MainScene
} // namespace Quorlan::Tapstride::Scenes
