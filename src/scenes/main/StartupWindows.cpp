/*
 * Builds the start-up windows and the reward card on one canvas and returns pointers to them in a
 * StartupWindows. Each builder creates the scene objects first, then stores their addresses in the
 * popup component that drives them, so the objects must stay alive as long as that component uses
 * them. Day cells and shoe choices are registered with Resources as inactive templates and looked
 * up again by name. WireStartupWindows is a separate second step that hands the navigation manager
 * to the finished components. Positions are centres measured from the parent's bottom left corner,
 * with y growing upwards.
 */
#include <string>

#include "ads/Button_IgnoreAd.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "rewards/FreeReward.h"
#include "rewards/OwnedSkins.h"
#include "rewards/Popup_BoostOffer.h"
#include "rewards/Popup_DailyReward.h"
#include "rewards/Popup_FirstShoe.h"
#include "rewards/Popup_OfflineIncome.h"
#include "rewards/Popup_Reward.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/audio/ClickSound.h"
#include "ui/helpers/PopupEffect.h"
#include "ui/kit/Kit.h"
#include "ui/loading/Popup_Privacy.h"
#include "ui/navigation/HideToolbar.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

using Engine::TextAnchor;

constexpr std::string_view RewardCard = "sprites/ui/reward_card";
constexpr std::string_view RewardRays = "sprites/effects/reward_rays";
constexpr std::string_view RewardAppear = "anim/main/RewardAppear";

/// A start-up window: its panel centred on the canvas, the toolbar hidden while it is up.
Kit::Frame StartupFrame(Engine::GameObject& canvas, std::string name, std::string_view title, Engine::Vector2 size) {
    Kit::Frame frame = Kit::WindowFrame(canvas, std::move(name), title, {320, 480}, size);
    frame.Window.AddComponent<Helpers::UI::HideToolbar>();
    return frame;
}

/// A window that must be answered: its scrim takes the taps beside the panel, and it has no close button.
void MakeModal(const Kit::Frame& frame) {
    // Child 0 has to be the scrim and has to carry an Image. If the frame's child order changes,
    // this line makes the wrong object take the taps.
    frame.Window.GetChild(0).GetComponent<Engine::Image>()->raycastTarget(true);
    frame.Close.gameObject().SetActive(false);
}

// Builds a button at `center` in the parent's coordinates and fits a bold caption beside an
// optional icon. The caption keeps 12 units free at either end: a 320 x 76 button without an icon
// gets a 296 x 64 label centred at (160, 38). An empty `icon` means a text-only button.
Engine::Button& LabelledButton(Engine::GameObject& parent, std::string name, Engine::Vector2 center,
                               Engine::Vector2 size, std::string caption, bool primary, Engine::AudioSource* click,
                               std::string_view icon = {}) {
    Engine::GameObject& object = Kit::Place(parent, std::move(name), center, size);
    Engine::Button& button = primary ? Kit::PrimaryButton(object, click) : Kit::SecondaryButton(object, click);
    // Moving the label's centre by half of iconRoom while narrowing it by all of iconRoom shifts
    // only its left edge, to iconRoom + 12. The right edge stays at size.x - 12, so both formulas
    // have to change together.
    const float iconRoom = icon.empty() ? 0 : Kit::Metrics::Icon;
    Kit::Label(Kit::Place(object, "Label", {(size.x + iconRoom) / 2, size.y / 2}, {size.x - iconRoom - 24, size.y - 12}),
               std::move(caption), Kit::Type::Body, primary ? Kit::Palette::TextOnDark : Kit::Palette::Navy,
               TextAnchor::MiddleCenter, Kit::Weight::Bold);
    // The icon runs from x = 16 to iconRoom + 8, which leaves 4 units before the label begins.
    if (!icon.empty())
        Kit::Icon(Kit::Place(object, "Icon", {12 + iconRoom / 2, size.y / 2}, {iconRoom - 8, iconRoom - 8}), icon);
    return button;
}

/// Gold sparks thrown out of the prize as the card appears, falling and fading around it.
Engine::ParticleSettings RewardSparks() {
    Engine::ParticleSettings sparks;
    sparks.maxParticles = 24;
    // One burst of 18 fits under the limit of 24 particles. Raising the burst means raising
    // maxParticles with it.
    sparks.burstOnPlay = 18;
    sparks.startLifetime = {0.7f, 1.1f};
    sparks.startSpeed = {160, 320};
    // With a spread of 360 the sparks cover the whole circle, so the direction matters only if the
    // spread is narrowed.
    sparks.direction = 90;
    sparks.spread = 360;
    sparks.gravity = 360;
    sparks.startSize = {18, 30};
    // A spark that starts at size 30 shrinks to 12 by the end of its life, and one that starts at
    // 18 shrinks to 7.2.
    sparks.endSizeScale = 0.4f;
    sparks.rotationSpeed = {-180, 180};
    // Gold, not white: they must show on the white card as well as over the navy screen.
    sparks.startColor = Kit::Palette::Gold;
    sparks.endColor = Kit::Hex(0xF5C242, 0);
    return sparks;
}

/// The reward card: framed in gold with its own title band, so that it reads as a prize over the navy
/// main screen and over a white window alike; the prize pops in over slowly turning rays, with sparks.
Popups::Popup_Reward& BuildRewardDisplay(Engine::GameObject& canvas) {
    // The display component sits on this holder and not on the card, because the card is switched
    // off below while the holder stays active.
    Engine::GameObject& holder = Kit::Fill(canvas, "Rewards");
    auto& display = holder.AddComponent<Popups::Popup_Reward>();
    const Engine::Vector2 size{320, 320};
    Engine::GameObject& popup = Kit::Place(holder, "RewardPopup", {320, 560}, size);
    Kit::Card(popup, RewardCard);
    popup.AddComponent<Engine::CanvasGroup>();
    popup.AddComponent<Engine::Animator>();
    popup.AddComponent<PopupEffect>();
    // The title spans y 271 to 315. The rays, 220 high around y = 158, end at 268, just under it;
    // enlarging them by more than 6 units would run them into the title.
    Engine::GameObject& title = Kit::Place(popup, "Title", {size.x / 2, size.y - 27}, {size.x - 40, 44});
    Kit::Label(title, "Reward!", Kit::Type::Title, Kit::Palette::TextOnDark, TextAnchor::MiddleCenter,
               Kit::Weight::Bold);
    Kit::Outlined(title, 2);
    Engine::GameObject& prize = Kit::Place(popup, "Prize", {size.x / 2, 158}, {200, 200});
    Kit::Picture(Kit::Place(prize, "Rays", {100, 100}, {220, 220}), RewardRays);
    Engine::Image& picture = Kit::Icon(Kit::Place(prize, "Sprite", {100, 100}, {128, 128}), "sprites/icons/gift_128");
    // This animator sits on the parent of both the rays and the picture, so the appear animation
    // can move them as one. The title and the count are outside it and keep still.
    auto& appear = prize.AddComponent<Engine::Animator>();
    appear.runtimeAnimatorController(Engine::Resources::LoadAnimatorController(RewardAppear));
    Engine::Text& count = Kit::Label(Kit::Place(popup, "Count", {size.x / 2, 40}, {size.x - 40, 52}), "",
                                     Kit::Type::Title, Kit::Palette::TextOnLight, TextAnchor::MiddleCenter,
                                     Kit::Weight::Bold);
    // The sparks share the prize's centre but are its sibling, so scaling or turning the prize
    // does not distort them.
    Engine::GameObject& sparks = Kit::Place(popup, "Sparks", {size.x / 2, 158}, {64, 64});
    auto& effect = sparks.AddComponent<Engine::ParticleSystem>();
    effect.settings(RewardSparks());
    effect.sprite(Engine::Resources::LoadSprite("sprites/effects/tap_burst"));
    display.RewardPopup = &popup;
    display.RewardSprite = &picture;
    display.RewardCount = &count;
    display.RewardAnimator = &appear;
    display.RewardWhiteEffect = &effect;
    // The card is hidden only after all its parts are built and linked; it stays out of sight
    // until the display shows a reward.
    popup.SetActive(false);
    return display;
}

// Builds the window for income earned while away. The two texts start empty and are handed to
// Popup_OfflineIncome to fill, together with the buttons, the cash picture and the boost window.
// Unlike the modal windows it keeps its close button, and closing goes through the popup's own
// Close() instead of straight to the navigation.
Engine::GameObject& BuildOfflineIncome(Engine::GameObject& canvas, Engine::GameObject& boostWindow,
                                       Engine::AudioSource* click) {
    const Engine::Vector2 size{560, 520};
    Kit::Frame frame = StartupFrame(canvas, "OfflineIncome", "Welcome back!", size);
    auto& popup = frame.Window.AddComponent<Popup_OfflineIncome>();
    Kit::Icon(Kit::Place(frame.Panel, "Thumbnail", {size.x / 2, 340}, {112, 112}), "sprites/icons/cash_128");
    popup.RewardTop = &Kit::Label(Kit::Place(frame.Panel, "Away", {size.x / 2, 410}, {size.x - 40, 36}), "",
                                  Kit::Type::Body, Kit::Palette::TextMuted);
    popup.Reward = &Kit::Label(Kit::Place(frame.Panel, "Earned", {size.x / 2, 250}, {size.x - 40, 48}), "",
                               Kit::Type::Large, Kit::Palette::TextOnLight, TextAnchor::MiddleCenter, Kit::Weight::Bold);
    popup.Get2xButton = &LabelledButton(frame.Panel, "Get2x", {size.x / 2, 160}, {400, 72}, "Double it", false, click,
                                        "sprites/icons/advert");
    // The multiplier and the price in this caption are fixed text. They have to be kept in step by
    // hand with what Income5x() gives and charges.
    popup.Get5xButton = &LabelledButton(frame.Panel, "Get5x", {size.x / 2, 72}, {400, 72}, "5x for 10", true, click,
                                        "sprites/icons/gold_bar");
    // The listeners hold a reference to the popup component, which is on the same window as the
    // buttons. Removing that component alone would leave them pointing at nothing.
    popup.Get2xButton->onClick.AddListener([&popup] { popup.Income2x(); });
    popup.Get5xButton->onClick.AddListener([&popup] { popup.Income5x(); });
    frame.Close.onClick.AddListener([&popup] { popup.Close(); });
    // Closing while the advert's double is offered turns it down.
    frame.Close.gameObject().AddComponent<Quorlan::Lacemend::Helpers::UI::Button_IgnoreAd>();
    popup.CloseButton = &frame.Close;
    popup.ThumbnailCash = Engine::Resources::LoadSprite("sprites/icons/cash_128");
    popup.BoostWindow = &boostWindow;
    // This comes after everything else has been placed in the panel, so that later content does
    // not end up over the close button. The modal windows skip it because their close button is
    // switched off.
    Kit::RaiseCloseButton(frame);
    return frame.Window;
}

/// One day of the cycle: child 0 the card, 1 the picture, 2 the day, 3 the amount.
void RegisterDayCell(Engine::Vector2 size) {
    // The cell's parts are found by child index, so the order of the next calls is part of the
    // contract. In a 104-unit cell the amount takes y 2 to 24, the picture 30 to 82 and the day 82
    // to 102, so the three do not overlap.
    auto cell = Kit::ListRow("DayCell", size);
    Kit::Card(Kit::Fill(*cell, "Card"), Kit::Sprites::RowPanel);
    Kit::Icon(Kit::Place(*cell, "Image", {size.x / 2, size.y / 2 + 4}, {52, 52}), "sprites/icons/gift_128");
    Kit::Label(Kit::Place(*cell, "Day", {size.x / 2, size.y - 12}, {size.x - 6, 20}), "", Kit::Type::Caption,
               Kit::Palette::TextMuted, TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Kit::Label(Kit::Place(*cell, "Amount", {size.x / 2, 13}, {size.x - 6, 22}), "", Kit::Type::Small,
               Kit::Palette::TextOnLight, TextAnchor::MiddleCenter, Kit::Weight::Bold);
    // The button is a component of the cell itself and adds no child, which keeps the four indices
    // intact.
    cell->AddComponent<Engine::Button>();
    cell->SetActive(false);
    // Ownership of the cell moves to Resources here, so it has to be complete and inactive by this
    // point.
    Engine::Resources::RegisterTemplate(std::string(DayCellTemplate), std::move(cell));
}

// Builds the daily reward window: a grid for the days of the cycle, a larger box for today's
// reward and the claim button. The reward cycle is loaded here, while the grid itself is left
// empty and the popup gets the template for its cells.
Engine::GameObject& BuildDailyReward(Engine::GameObject& canvas, Engine::AudioSource* click) {
    const Engine::Vector2 size{600, 760};
    Kit::Frame frame = StartupFrame(canvas, "DailyReward", "Daily reward", size);
    auto& popup = frame.Window.AddComponent<Popups::Popup_DailyReward>();
    popup.Rewards = Popups::RewardBox::LoadCycle();

    const Engine::Vector2 cell{104, 104};
    // Registration has to come before the Template() lookup on the next line, which asks for the
    // same name.
    RegisterDayCell(cell);
    popup.CellTemplate = &Engine::Resources::Template(DayCellTemplate);
    // Room for 5 columns and 3 rows of cells with gaps of 8, which is 552 x 328 and holds 15 days.
    // The 104 repeats the cell size above and the 5 repeats the column count below, so change them
    // together; a cycle longer than 15 days needs a taller grid.
    Engine::GameObject& grid = Kit::Place(frame.Panel, "Grid", {size.x / 2, 480}, {5 * 104 + 4 * 8, 3 * 104 + 2 * 8});
    auto& layout = grid.AddComponent<Engine::GridLayoutGroup>();
    layout.cellSize(cell);
    layout.spacing({8, 8});
    layout.constraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.constraintCount(5);
    popup.Grid = &grid;

    Engine::GameObject& today = Kit::Place(frame.Panel, "Today", {size.x / 2, 210}, {260, 150});
    Kit::Card(Kit::Fill(today, "Card"), Kit::Sprites::RowPanel);
    Kit::Icon(Kit::Place(today, "Image", {130, 92}, {88, 88}), "sprites/icons/gift_128");
    Kit::Label(Kit::Place(today, "Amount", {130, 26}, {240, 36}), "", Kit::Type::Large, Kit::Palette::TextOnLight,
               TextAnchor::MiddleCenter, Kit::Weight::Bold);
    // Only the root of the box is passed on, so the popup has to reach the card, picture and
    // amount through their names or order.
    popup.TodayObject = &today;
    popup.ButtonClaimReward = &LabelledButton(frame.Panel, "Claim", {size.x / 2, 70}, {320, 76}, "Claim", true, click);
    // The navigation is looked up at the moment of the tap, so the window can be built before a
    // manager exists. Without one the tap does nothing.
    frame.Close.onClick.AddListener([] {
        if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoBack();
    });
    Kit::RaiseCloseButton(frame);
    return frame.Window;
}

// Builds the consent window, which has to be answered. It needs the daily reward window to exist
// already, because the popup keeps a pointer to it.
Engine::GameObject& BuildPrivacy(Engine::GameObject& canvas, Engine::GameObject& dailyReward,
                                 Engine::AudioSource* click) {
    const Engine::Vector2 size{560, 500};
    Kit::Frame frame = StartupFrame(canvas, "Privacy", "Your privacy", size);
    MakeModal(frame);
    auto& popup = frame.Window.AddComponent<Popup_Privacy>();
    // Midway between the title and the buttons.
    Kit::Label(Kit::Place(frame.Panel, "Text", {size.x / 2, 316}, {size.x - 60, 180}),
               "Tapstride keeps your progress on this device and sends anonymous play statistics so we can make "
               "the game better. Please accept our privacy policy to play.",
               Kit::Type::Body, Kit::Palette::TextOnLight);
    // Neither button gets a listener here; both are handed to Popup_Privacy, which holds them by
    // pointer.
    popup.AcceptPrivacy = &LabelledButton(frame.Panel, "Accept", {size.x / 2, 150}, {360, 76}, "Accept", true, click);
    popup.ReadPrivacy =
        &LabelledButton(frame.Panel, "Read", {size.x / 2, 60}, {360, 64}, "Read the policy", false, click);
    popup.DailyReward = &dailyReward;
    return frame.Window;
}

/// One shoe to pick: child 0 the button, whose child 0 is the selection ring and child 1 the shoe.
void RegisterShoeChoice(Engine::Vector2 size) {
    // The picker's template relies on this nesting: the button first, then the ring and the
    // picture inside it in that order.
    auto choice = Kit::ListRow("ShoeChoice", size);
    Engine::GameObject& button = Kit::Fill(*choice, "Button");
    Kit::Card(button, Kit::Sprites::RowPanel, Kit::Taps::Stop);
    Kit::PressButton(button);
    // Negative insets push the ring 6 units past every edge, so a 168-unit choice has a 180-unit
    // ring. The grid's gap of 16 leaves 4 units between the rings of two neighbours.
    Engine::GameObject& marker = Kit::Fill(button, "Marker", {.left = -6, .bottom = -6, .right = -6, .top = -6});
    Kit::Card(marker, "sprites/ui/toolbar_button_active");
    Kit::Icon(Kit::Fill(button, "Picture", {.left = 10, .bottom = 10, .right = 10, .top = 10}), "sprites/icons/gift_128");
    choice->SetActive(false);
    Engine::Resources::RegisterTemplate(std::string(ShoeChoiceTemplate), std::move(choice));
}

// Builds the window for picking the first shoe and returns the holder of the picker, not the
// window. Callers that need the window itself reach it through the picker's Popup.
Engine::GameObject& BuildFirstShoe(Engine::GameObject& canvas, Engine::AudioSource* click) {
    const Engine::Vector2 size{600, 480};
    Kit::Frame frame = StartupFrame(canvas, "FirstShoe", "Pick your first sneaker", size);
    MakeModal(frame);
    Kit::Label(Kit::Place(frame.Panel, "Hint", {size.x / 2, 372}, {size.x - 60, 40}),
               "It is yours to keep, and you can collect more later.", Kit::Type::Detail, Kit::Palette::TextMuted);
    const Engine::Vector2 choice{168, 168};
    RegisterShoeChoice(choice);
    // Three choices of 168 with two gaps of 16 make 536, which leaves 32 units on either side of
    // the 600-unit panel.
    Engine::GameObject& row = Kit::Place(frame.Panel, "Choices", {size.x / 2, 240}, {3 * 168 + 2 * 16, 168});
    auto& layout = row.AddComponent<Engine::GridLayoutGroup>();
    layout.cellSize(choice);
    layout.spacing({16, 0});
    layout.constraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Matches the three names given to the picker below. A fourth name would start a second row,
    // for which this one-row box has no height.
    layout.constraintCount(3);

    Engine::GameObject& holder = Kit::Fill(canvas, "FirstShoeChoice");
    holder.AddComponent<Rewards::TutorialProgress>();
    auto& picker = holder.AddComponent<Popups::Popup_FirstShoe>();
    picker.Popup = &frame.Window;
    // Three shoe models in their first colours: the choice is which sneaker to start with.
    picker.shoesName = {"classic_default", "street_default", "neon_default"};
    picker.choiceTemplate = &Engine::Resources::Template(ShoeChoiceTemplate);
    picker.destination = &row;
    picker.Select = &LabelledButton(frame.Panel, "Select", {size.x / 2, 70}, {320, 76}, "This one!", true, click);
    return holder;
}

} // namespace

// Builds the windows in an order their links require and collects their addresses. The boost
// window is made by the caller and only recorded here.
StartupWindows BuildStartupWindows(Engine::GameObject& canvas, Engine::GameObject& boostWindow,
                                   Engine::AudioSource* click) {
    StartupWindows windows;
    windows.offlineIncome = &BuildOfflineIncome(canvas, boostWindow, click);
    windows.dailyReward = &BuildDailyReward(canvas, click);
    // The daily reward window has to be built first, since its pointer is dereferenced here.
    windows.privacy = &BuildPrivacy(canvas, *windows.dailyReward, click);
    windows.firstShoe = &BuildFirstShoe(canvas, click);
    // Built last, so the reward card comes after the other start-up windows among the canvas's
    // children.
    windows.rewards = &BuildRewardDisplay(canvas);
    windows.rewards->OfflineIncome = windows.offlineIncome;
    windows.boost = &boostWindow;
    return windows;
}

// Stores the address of `navigation` in the components, so the manager has to outlive them. The
// four windows built above must be set and hold their components; boost alone may be null. Offers
// added to boostOffers after this call are not wired.
void WireStartupWindows(const StartupWindows& windows, Helpers::UI::UIManager& navigation) {
    windows.rewards->Windows = &navigation;
    windows.offlineIncome->GetComponent<Popup_OfflineIncome>()->Windows = &navigation;
    windows.dailyReward->GetComponent<Popups::Popup_DailyReward>()->Windows = &navigation;
    windows.firstShoe->GetComponent<Popups::Popup_FirstShoe>()->Windows = &navigation;
    for (Popups::BoostOfferPopup* offer : windows.boostOffers) offer->Windows = &navigation;
    // Everything below needs the boost window, so wiring that does not depend on it belongs above
    // this return.
    if (windows.boost == nullptr) return;
    for (Popups::FreeReward* free : windows.boost->GetComponentsInChildren<Popups::FreeReward>(true)) {
        free->Windows = &navigation;
        // The callback captures nothing and finds the display on each call. If there is none, the
        // announcement is dropped without an error.
        free->Announce = [](const Engine::Sprite* sprite, std::string text) {
            if (auto* display = Popups::Popup_Reward::Instance()) display->ShowReward(sprite, std::move(text));
        };
    }
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
