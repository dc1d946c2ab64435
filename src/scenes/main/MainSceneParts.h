#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorlan::Tapstride::Engine {
class AudioSource;
class Button;
class GameObject;
class Scene;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Helpers::UI {
class UIManager;
}
namespace Quorlan::Tapstride::Popups {
class BoostOfferPopup;
class Popup_Reward;
} // namespace Quorlan::Tapstride::Popups
namespace Quorlan::Tapstride::Promo {
class PromoCodes;
}

namespace Quorlan::Tapstride::Scenes {

struct Tuning;

/// The pieces of the main scene, each built as an editor would hold it: objects, components and their
/// fields. Each returns what later pieces wire to.
namespace MainScene {

/// Names of the templates the main scene registers in Resources.
inline constexpr std::string_view TapEffectTemplate = "Main/TapEffect";
inline constexpr std::string_view TapTextTemplate = "Main/TapText";
inline constexpr std::string_view BrushTemplate = "Main/Brush";
inline constexpr std::string_view DayCellTemplate = "Main/DailyRewardDay";
inline constexpr std::string_view ShoeChoiceTemplate = "Main/FirstShoeChoice";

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

/// One button of the toolbar: the object's name, its icon and caption, the window it opens (none: the
/// button is greyed out) and whether it carries a hidden "Badge" for its window to show.
struct ToolbarEntry {
    std::string name;
    std::string icon;
    std::string caption;
    Engine::GameObject* window = nullptr;
    bool badge = false;
    /// A bouncing arrow over the button, for players who have not found it yet.
    bool pointer = false;
};
/// The windows the toolbar opens, and its buttons in order from left to right: each group of windows
/// appends its own entries, and the toolbar spaces whatever it is given over the canvas's width.
struct Windows {
    Engine::GameObject* shop = nullptr;
    Engine::GameObject* research = nullptr;
    Engine::GameObject* boost = nullptr;
    Engine::GameObject* settings = nullptr;
    Engine::GameObject* rateApp = nullptr;
    std::vector<ToolbarEntry> toolbar;
};
/// What a window's close button does: close every window, or go back to the one below (a window opened
/// from another).
enum class CloseGoes { Out, Back };
/// A window of the stack: modal, so the toolbar goes while it is up, and its close button clicks and closes it.
void MakeWindow(Engine::GameObject& window, Engine::Button& close, Engine::AudioSource* click,
                CloseGoes goes = CloseGoes::Out);
/// The shop and research windows, hidden, each hiding the toolbar while shown and closing with its button.
Windows BuildWindows(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click);
/// The skin windows (the pack list and a pack's skins) and the avatar windows (the avatar and its chooser),
/// appended to `windows` with their toolbar entries.
void BuildCollectionWindows(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click,
                            Windows& windows);
/// The bottom toolbar with one button per entry of `windows.toolbar`, as many as fit the canvas's width.
void BuildToolbar(Engine::GameObject& canvas, const Tuning& tuning, const Windows& windows, Engine::AudioSource* click);
/// The minigames' objects, each opened over the main game by the minigames' switch.
struct MinigameScreens {
    Engine::GameObject* roulette = nullptr;
    Engine::GameObject* flight = nullptr;
};
/// The flight minigame under `minigameCanvas`, inactive until opened.
Engine::GameObject& BuildFlight(Engine::GameObject& minigameCanvas, Engine::AudioSource* click);
/// The minigame canvas (hidden) with every minigame on it, and the switch between it and `mainCanvas`.
MinigameScreens BuildMinigames(Engine::Scene& scene, Engine::GameObject& mainCanvas, Engine::AudioSource* click);
/// The main screen's buttons that open the minigames, down its left edge under the level badge.
void BuildMinigameEntries(Engine::GameObject& mainCanvas, const MinigameScreens& games, Engine::AudioSource* click);
/// After the collection windows: the boost screen, the rating question and the settings, with the toolbar
/// entries of the boosts and the settings at the toolbar's right end.
void BuildShellWindows(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click,
                       Windows& windows, Promo::PromoCodes& promoCodes);
/// The rating question: five stars and a button; opened by the scene's start-up when the player qualifies.
Engine::GameObject& BuildRateApp(Engine::GameObject& canvas, Engine::AudioSource* click);
/// The settings: the promo-code window (driving the scene's `codes`), the privacy policy, and starting over
/// (after a confirmation).
Engine::GameObject& BuildSettingsWindow(Engine::GameObject& canvas, Engine::AudioSource* click,
                                        Promo::PromoCodes& codes);

/// The windows of a run's start: privacy, the daily reward, the welcome-back income, and the reward display
/// every paid reward is announced on (drawn over everything else on the canvas).
struct StartupWindows {
    Engine::GameObject* privacy = nullptr;
    Engine::GameObject* rateApp = nullptr;
    /// Shown for a moment behind the hidden interface at start, so that it builds itself early.
    Engine::GameObject* avatar = nullptr;
    Engine::GameObject* dailyReward = nullptr;
    Engine::GameObject* offlineIncome = nullptr;
    /// The holder of the first-shoe choice, which opens its window after the first daily reward.
    Engine::GameObject* firstShoe = nullptr;
    Popups::Popup_Reward* rewards = nullptr;
    /// The boost screen, whose free rewards close the windows and announce what they pay.
    Engine::GameObject* boost = nullptr;
    /// The boost offers opened from the main screen's icons; none when their content did not load.
    std::vector<Popups::BoostOfferPopup*> boostOffers;
};
/// The boost screen: time skips for gold or an advert; opened from the toolbar, and when gold is short.
Engine::GameObject& BuildBoostWindow(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click);
StartupWindows BuildStartupWindows(Engine::GameObject& canvas, Engine::GameObject& boostWindow,
                                   Engine::AudioSource* click);
/// The two boost offers of the main screen: their windows (under the reward display, which announces what
/// they pay) and their icons down the right edge, which the reward display brings out at intervals.
struct BoostOffers {
    Popups::BoostOfferPopup* account = nullptr;
    Popups::BoostOfferPopup* time = nullptr;
};
BoostOffers BuildBoostOffers(Engine::GameObject& canvas, const Tuning& tuning, const Windows& windows,
                             Popups::Popup_Reward& display, Engine::AudioSource* click);
/// Hands the window stack to the start-up windows that open and close through it.
void WireStartupWindows(const StartupWindows& windows, Helpers::UI::UIManager& navigation);
/// Navigation, the save guard, the scene's start-up and the pointer events, as roots of the scene; the
/// start-up is given its windows and they the window stack.
void BuildManagers(Engine::Scene& scene, const StartupWindows& startup);
/// After the toolbar: hands the windows that show a toolbar badge their badge, and wakes them so that they
/// follow the game while closed.
void WireCollectionBadges(Engine::GameObject& canvas, const Windows& windows);
/// The ads facade with what the player sees of adverts: the advert card and the banner strip.
void BuildAdverts(Engine::Scene& scene, Engine::AudioSource* click);

} // namespace MainScene
} // namespace Quorlan::Tapstride::Scenes
