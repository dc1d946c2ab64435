/*
 * Builds the rating popup and the settings window, along with the two windows the settings lead
 * to: starting over and promo codes. All four get their frame from the same helper, so closing any
 * of them goes back one step in the navigation. Content goes on the frame's panel, while the
 * components that run a window sit on the window itself. The sound and vibration buttons are tied
 * to their settings only by key strings.
 */
#include <string>

#include "ads/Button_IgnoreAd.h"
#include "engine/audio/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "promo/Popup_PromoCodes.h"
#include "promo/PromoCodes.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/audio/ClickSound.h"
#include "ui/audio/SwitchButtons.h"
#include "ui/kit/Kit.h"
#include "ui/loading/Button_RemoveSave.h"
#include "ui/loading/Popup_Privacy.h"
#include "ui/loading/LinkButtons.h"
#include "ui/loading/Popup_RateApp.h"
#include "ui/navigation/HideToolbar.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

using Engine::TextAnchor;

// The navigation is looked up at the tap. It cannot be fetched while building, as BuildManagers
// creates it after the startup windows it is given. Without one the tap does nothing.
void GoBack() {
    if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoBack();
}

// Opens a window through the navigation, so that GoBack can return from it. With no navigation
// present nothing opens.
void GoTo(Engine::GameObject& window) {
    if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoToScreen(window);
}

Engine::Button& TextButton(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size,
                           std::string caption, bool primary, Engine::AudioSource* click) {
    Engine::GameObject& object = Kit::Place(parent, std::move(name), center, size);
    Engine::Button& button = primary ? Kit::PrimaryButton(object, click) : Kit::SecondaryButton(object, click);
    // The label's box follows the button's size, with 12 free at each side and 6 above and below:
    // a 164 by 68 button gets a 140 by 56 label. The child's name matters, as SoundSwitch finds it
    // by "Label".
    Kit::Label(Kit::Place(object, "Label", {size.x / 2, size.y / 2}, {size.x - 24, size.y - 12}), std::move(caption),
               Kit::Type::Body, primary ? Kit::Palette::TextOnDark : Kit::Palette::Navy, TextAnchor::MiddleCenter,
               Kit::Weight::Bold);
    return button;
}

// The common start of each window here: frame, hidden toolbar and a close button that goes back.
// The caller fills the panel afterwards and finishes with RaiseCloseButton.
Kit::Frame Frame(Engine::GameObject& canvas, std::string name, std::string_view title, Engine::Vector2 size,
                 Engine::AudioSource* click) {
    Kit::Frame frame = Kit::WindowFrame(canvas, std::move(name), title, {320, 480}, size);
    frame.Window.AddComponent<Helpers::UI::HideToolbar>();
    // The frame is built without the click source, unlike the other buttons, so its close button
    // gets the sound here.
    frame.Close.gameObject().AddComponent<Helpers::Audio::ClickSound>().Source = click;
    frame.Close.onClick.AddListener([] { GoBack(); });
    return frame;
}

Engine::GameObject& BuildRemoveSave(Engine::GameObject& canvas, Engine::AudioSource* click) {
    const Engine::Vector2 size{560, 420};
    Kit::Frame frame = Frame(canvas, "RemoveSave", "Start over?", size, click);
    Kit::Label(Kit::Place(frame.Panel, "Text", {size.x / 2, 250}, {size.x - 60, 120}),
               "All your cash, gold, sneakers and progress will be deleted, and the game will close.",
               Kit::Type::Body, Kit::Palette::TextOnLight);
    // Gets no listener here: the deleting is left to the component added below, and this window is
    // the only question asked before it. The other button just goes back.
    Engine::Button& confirm = TextButton(frame.Panel, "Confirm", {size.x / 2, 130}, {380, 72}, "Delete everything",
                                         true, click);
    confirm.gameObject().AddComponent<Button_RemoveSave>();
    TextButton(frame.Panel, "Keep", {size.x / 2, 50}, {380, 60}, "Keep playing", false, click)
        .onClick.AddListener([] { GoBack(); });
    // Comes last so that the close button ends up above everything put on the panel; new content
    // belongs before this line.
    Kit::RaiseCloseButton(frame);
    return frame.Window;
}

/// A switch button whose label names the sound's state, flipping `key`.
void SoundSwitch(Engine::GameObject& panel, std::string name, float x, std::string on, std::string off,
                 std::string key, Engine::AudioSource* click) {
    // The caption starts empty because the changer holds both texts and the label that shows them.
    Engine::Button& button = TextButton(panel, std::move(name), {x, 540}, {164, 68}, "", false, click);
    auto& changer = button.gameObject().AddComponent<Helpers::Audio::Button_AudioChanger>();
    changer.ConVarName = std::move(key);
    changer.TextEnabled = std::move(on);
    changer.TextDisabled = std::move(off);
    // Find's result is used without a check, so the name has to stay the one TextButton gives its
    // label.
    changer.TextButton = button.gameObject().Find("Label")->GetComponent<Engine::Text>();
}

void VolumeSlider(Engine::GameObject& panel, float width) {
    Kit::Label(Kit::Place(panel, "VolumeCaption", {width / 2, 466}, {400, 32}), "Volume", Kit::Type::Body,
               Kit::Palette::TextMuted);
    Engine::Image& fill = Kit::ProgressBar(panel, "Volume", {width / 2, 424}, {400, 30}, Kit::Sprites::TrackOnLight,
                                           Kit::Sprites::FillLevel);
    // ProgressBar returns only the fill, so the track is fetched by the name passed just above;
    // the two must match.
    Engine::GameObject& track = *panel.Find("Volume");
    // The track has to receive touches for the slider to be dragged, which a bar that only shows
    // progress does not need.
    track.GetComponent<Engine::Image>()->raycastTarget(true);
    auto& slider = track.AddComponent<Engine::Slider>();
    slider.fillRect(&fill.rectTransform());
    track.AddComponent<VolumeChange>();
}

Engine::GameObject& BuildPromoCodes(Engine::GameObject& canvas, Engine::AudioSource* click, Promo::PromoCodes& codes) {
    const Engine::Vector2 size{560, 460};
    Kit::Frame frame = Frame(canvas, "PromoCodes", "Promo code", size, click);
    auto& popup = frame.Window.AddComponent<Popup_PromoCodes>();
    // Only the address is kept, so the codes object must outlive this window.
    popup.codes = &codes;
    Kit::Label(Kit::Place(frame.Panel, "Text", {size.x / 2, 330}, {size.x - 60, 50}), "Got a code? Type it here.",
               Kit::Type::Body, Kit::Palette::TextMuted);
    Engine::GameObject& box = Kit::Place(frame.Panel, "Input", {size.x / 2, 250}, {420, 72});
    Kit::Card(box, Kit::Sprites::RowPanel, Kit::Taps::Stop);
    auto& field = box.AddComponent<Engine::InputField>();
    // Codes are short; a little room over the longest the server hands out.
    field.characterLimit(32);
    Engine::Text& placeholder = Kit::Label(Kit::Place(box, "Placeholder", {210, 36}, {380, 56}), "CODE",
                                           Kit::Type::Body, Kit::Palette::TextMuted);
    field.placeholder(&placeholder);
    // Lies exactly over the placeholder, so a typed code appears where the hint stood. Both leave
    // 20 at the sides of the 420 wide box.
    field.textComponent(&Kit::Label(Kit::Place(box, "Text", {210, 36}, {380, 56}), "", Kit::Type::Body,
                                    Kit::Palette::Navy, TextAnchor::MiddleCenter, Kit::Weight::Bold));
    // The popup gets the field and both buttons by pointer. Neither button is given a listener
    // here, so what they do is up to the popup.
    popup.input = &field;
    popup.NormalReward = &TextButton(frame.Panel, "NormalReward", {size.x / 2, 150}, {380, 72}, "Redeem", true, click);
    // Redeeming without the advert while the double is offered turns the advert down.
    popup.NormalReward->gameObject().AddComponent<Quorlan::Lacemend::Helpers::UI::Button_IgnoreAd>();
    popup.ShowAD = &TextButton(frame.Panel, "ShowAD", {size.x / 2, 60}, {380, 64}, "Watch an ad for double", false,
                               click);
    Kit::RaiseCloseButton(frame);
    return frame.Window;
}

} // namespace

Engine::GameObject& BuildRateApp(Engine::GameObject& canvas, Engine::AudioSource* click) {
    const Engine::Vector2 size{560, 420};
    Kit::Frame frame = Frame(canvas, "RateApp", "Enjoying Tapstride?", size, click);
    auto& popup = frame.Window.AddComponent<Lacemend::Popups::Popup_RateApp>();
    popup.Highlighted = Engine::Resources::LoadSprite("sprites/icons/star_on");
    // The same picture the stars are built with below, so the row starts out with none lit.
    popup.Normal = Engine::Resources::LoadSprite("sprites/icons/star_off");
    Kit::Label(Kit::Place(frame.Panel, "Text", {size.x / 2, 290}, {size.x - 60, 60}), "Tell us with a few stars.",
               Kit::Type::Body, Kit::Palette::TextMuted);
    Engine::GameObject& stars = Kit::Place(frame.Panel, "Stars", {size.x / 2, 200}, {5 * 88, 84});
    // The row is 5 * 88 = 440 wide, with centres at 44, 132, 220, 308 and 396 and 8 between the 80
    // wide stars. The buttons are added from left to right, so index 0 is one star and index 4 is
    // five. Changing the count means changing the row's width too.
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject& star = Kit::Place(stars, "Star" + std::to_string(i + 1), {44.0f + 88.0f * i, 42}, {80, 80});
        Kit::Icon(star, "sprites/icons/star_off");
        popup.buttons.push_back(&Kit::PressButton(star, click));
    }
    popup.RateUs = &TextButton(frame.Panel, "RateUs", {size.x / 2, 76}, {320, 76}, "Rate", true, click);
    Kit::RaiseCloseButton(frame);
    return frame.Window;
}

Engine::GameObject& BuildSettingsWindow(Engine::GameObject& canvas, Engine::AudioSource* click,
                                        Promo::PromoCodes& codes) {
    const Engine::Vector2 size{560, 660};
    Kit::Frame frame = Frame(canvas, "Settings", "Settings", size, click);
    // Both inner windows are built before the buttons that open them, whose listeners need them.
    // They are siblings of this window on the canvas, not its children.
    Engine::GameObject& removeSave = BuildRemoveSave(canvas, click);
    Engine::GameObject& promo = BuildPromoCodes(canvas, click, codes);
    // Three buttons of 164 centred at 100, 280 and 460 fill the 560 wide panel, with 16 between
    // them and 18 at either edge.
    SoundSwitch(frame.Panel, "Sound", 100, "Sound on", "Sound off", "sound_enabled", click);
    SoundSwitch(frame.Panel, "Music", 280, "Music on", "Music off", "music_enabled", click);
    Engine::Button& vibration = TextButton(frame.Panel, "Vibration", {460, 540}, {164, 68}, "Vibration", false, click);
    auto& vibrationSwitch = vibration.gameObject().AddComponent<Helpers::Audio::Button_ConVarBoolChanger>();
    vibrationSwitch.ConVarName = "vibration_enabled";
    // The caption stays "Vibration" in both states, so this switch is given the button's image
    // where the sound switches get two texts.
    vibrationSwitch.image = vibration.gameObject().GetComponent<Engine::Image>();
    VolumeSlider(frame.Panel, size.x);
    // This button and the next span 80 to 276 and 284 to 480, in line with the 400 wide buttons
    // below. The listener refers to the window itself, so it stays valid after this function
    // returns for as long as the window exists.
    TextButton(frame.Panel, "PromoCodes", {size.x / 2 - 102, 320}, {196, 68}, "Promo code", false, click)
        .onClick.AddListener([&promo] { GoTo(promo); });
    // Relies on its own component and does not open the window from BuildRateApp.
    TextButton(frame.Panel, "Rate", {size.x / 2 + 102, 320}, {196, 68}, "Rate us", false, click)
        .gameObject()
        .AddComponent<NativeRateButton>();
    // The address comes from the privacy popup's constant, so both places lead to the same policy.
    TextButton(frame.Panel, "Policy", {size.x / 2, 214}, {400, 68}, "Privacy policy", false, click)
        .gameObject()
        .AddComponent<Helpers::UI::Button_GoToWebsite>()
        .URL = Popup_Privacy::PolicyUrl;
    // Deletes nothing by itself; it opens the window that asks first.
    TextButton(frame.Panel, "RemoveSave", {size.x / 2, 108}, {400, 68}, "Start over", true, click)
        .onClick.AddListener([&removeSave] { GoTo(removeSave); });
    Kit::RaiseCloseButton(frame);
    return frame.Window;
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
