#include <exception>
#include <string>

#include "ads/Button_IgnoreAd.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/BoostContent.h"
#include "rewards/FreeReward.h"
#include "rewards/Popup_BoostAccount.h"
#include "rewards/Popup_BoostTime.h"
#include "rewards/Popup_Reward.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/helpers/ShowAfterLvl.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

using Engine::TextAnchor;

/// Three gentle nudges an offer's icon gives each time it appears on the main screen. Then it stands still:
/// an icon that kept moving would redraw the screen all the time it waits, and an idle screen should cost
/// next to nothing.
constexpr std::string_view OfferNudge = "anim/main/BoostOffer";

/// A wide offer button: its payment's picture at the left (advert or gold bar), the label beside it.
Engine::Button& OfferButton(Engine::GameObject& panel, std::string name, float y, std::string_view icon,
                            std::string caption, bool primary, Engine::AudioSource* click) {
    const Engine::Vector2 size{400, 72};
    Engine::GameObject& face = Kit::Place(panel, std::move(name), {0, y}, size, Kit::Anchor::bottom);
    Engine::Button& button = primary ? Kit::PrimaryButton(face, click) : Kit::SecondaryButton(face, click);
    Kit::Icon(Kit::Place(face, "Icon", {44, size.y / 2}, {44, 44}), icon);
    Kit::Label(Kit::Place(face, "Label", {size.x / 2 + 24, size.y / 2}, {size.x - 112, size.y - 12}),
               std::move(caption), Kit::Type::Body, primary ? Kit::Palette::TextOnDark : Kit::Palette::Navy,
               TextAnchor::MiddleCenter, Kit::Weight::Bold);
    return button;
}

/// A window of the stack whose closing declines its advert offer, which counts for the interstitials.
Kit::Frame OfferFrame(Engine::GameObject& canvas, std::string name, std::string_view title, Engine::Vector2 center,
                      Engine::Vector2 size, Engine::AudioSource* click) {
    Kit::Frame frame = Kit::WindowFrame(canvas, std::move(name), title, center, size);
    MakeWindow(frame.Window, frame.Close, click, CloseGoes::Back);
    frame.Close.gameObject().AddComponent<Lacemend::Helpers::UI::Button_IgnoreAd>();
    return frame;
}

std::string GoldCaption(std::string_view multiple, float cost) {
    return std::string(multiple) + " for " + std::to_string(static_cast<int>(cost));
}

Popups::Popup_BoostAccount& BuildAccountWindow(Engine::GameObject& canvas, const Tuning& tuning,
                                               const Popups::BoostContent& content, Engine::GameObject& boostWindow,
                                               Engine::AudioSource* click) {
    const Engine::Vector2 size{560, 640};
    Kit::Frame frame = OfferFrame(canvas, "BoostAccount", "Bonus!", tuning.layout.WindowCenter, size, click);
    auto& popup = frame.Window.AddComponent<Popups::Popup_BoostAccount>();
    popup.Thumbnail = &Kit::Icon(Kit::Place(frame.Panel, "Thumbnail", {0, 170}, {128, 128}, Kit::Anchor::center), "");
    popup.Reward = &Kit::Label(Kit::Place(frame.Panel, "Reward", {0, 70}, {size.x - 40, 48}, Kit::Anchor::center), "",
                               Kit::Type::Large, Kit::Palette::TextOnLight, TextAnchor::MiddleCenter, Kit::Weight::Bold);
    popup.Caption = &Kit::Label(Kit::Place(frame.Panel, "Caption", {0, 30}, {size.x - 60, 32}, Kit::Anchor::center),
                                "", Kit::Type::Detail, Kit::Palette::TextMuted);
    // Worded as the welcome-back window words the same two choices.
    popup.Get2xButton = &OfferButton(frame.Panel, "Get2x", 250, "sprites/icons/advert", "Double it", false, click);
    popup.Get5xButton = &OfferButton(frame.Panel, "Get5x", 164, "sprites/icons/gold_bar",
                                     GoldCaption("5x", content.Account.Cost), true, click);
    Engine::GameObject& once = Kit::Place(frame.Panel, "Get1x", {0, 70}, {240, 56}, Kit::Anchor::bottom);
    popup.Get1xButton = &Kit::SecondaryButton(once, click);
    Kit::Label(Kit::Fill(once, "Label", {.left = 12, .bottom = 6, .right = 12, .top = 6}), "Just take it",
               Kit::Type::Detail, Kit::Palette::Navy, TextAnchor::MiddleCenter, Kit::Weight::Bold);
    popup.Get1xButton->onClick.AddListener([&popup] { popup.Income1x(); });
    popup.Get2xButton->onClick.AddListener([&popup] { popup.Income2x(); });
    popup.Get5xButton->onClick.AddListener([&popup] { popup.Income5x(); });
    popup.Cost = content.Account.Cost;
    popup.BoostWindow = &boostWindow;
    for (const Popups::BoostContent::AccountReward& reward : content.Rewards)
        popup.RewardsList.push_back(
            {reward.Type, Engine::Resources::LoadSprite(reward.Sprite), reward.Count, reward.Caption});
    Kit::RaiseCloseButton(frame);
    return popup;
}

Popup_BoostTime& BuildTimeWindow(Engine::GameObject& canvas, const Tuning& tuning, const Popups::BoostContent& content,
                                 Engine::GameObject& boostWindow, Engine::AudioSource* click) {
    const Engine::Vector2 size{560, 560};
    Kit::Frame frame = OfferFrame(canvas, "BoostTime", "Double cash", tuning.layout.WindowCenter, size, click);
    auto& popup = frame.Window.AddComponent<Popup_BoostTime>();
    // Picture and texts sit midway between the title and the buttons, spaced as in the account boost.
    Kit::Icon(Kit::Place(frame.Panel, "Thumbnail", {0, 118}, {128, 128}, Kit::Anchor::center),
              "sprites/icons/boost_time_128");
    Kit::Label(Kit::Place(frame.Panel, "Reward", {0, 16}, {size.x - 40, 48}, Kit::Anchor::center),
               "Earn x2 for " + Popups::FreeReward::CooldownText(static_cast<float>(content.Duration)),
               Kit::Type::Large, Kit::Palette::TextOnLight, TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Kit::Label(Kit::Place(frame.Panel, "Caption", {0, -24}, {size.x - 60, 32}, Kit::Anchor::center),
               "Every tap and all your income count double", Kit::Type::Detail, Kit::Palette::TextMuted);
    popup.DoubleTimeWatchAd =
        &OfferButton(frame.Panel, "WatchAd", 150, "sprites/icons/advert", "Watch to start", false, click);
    popup.DoubleTimeGold = &OfferButton(frame.Panel, "Gold", 64, "sprites/icons/gold_bar",
                                        "Start for " + std::to_string(static_cast<int>(content.Time.Cost)), true, click);
    popup.DoubleTimeWatchAd->onClick.AddListener([&popup] { popup.Income2x(); });
    popup.DoubleTimeGold->onClick.AddListener([&popup] { popup.Income5x(); });
    popup.Duration = content.Duration;
    popup.Cost = content.Time.Cost;
    popup.BoostWindow = &boostWindow;
    Kit::RaiseCloseButton(frame);
    return popup;
}

/// An offer's icon on the main screen, hidden until the reward display brings it out; a tap opens its
/// window. Below the player's level for it, the level gate keeps it away and the countdown waits.
Engine::GameObject& OfferIcon(Engine::GameObject& parent, std::string name, Engine::Vector2 center,
                              std::string_view icon, std::string caption, std::int32_t fromLevel,
                              Popups::BoostOfferPopup& popup, Engine::AudioSource* click) {
    Engine::GameObject& slot = Kit::Place(parent, std::move(name), center, {96, 92});
    Engine::GameObject& face = Kit::Place(slot, "Button", {48, 56}, {64, 64});
    Kit::Card(face, Kit::Sprites::ToolbarButton);
    Kit::Icon(Kit::Place(face, "Icon", {32, 32}, {50, 50}), icon);
    Engine::Button& button = Kit::PressButton(face, click);
    Engine::GameObject& label = Kit::Place(slot, "Caption", {48, 12}, {96, 22});
    Kit::Label(label, std::move(caption), Kit::Type::Caption, Kit::Palette::Gold, TextAnchor::MiddleCenter,
               Kit::Weight::Bold);
    Kit::Outlined(label, 2);
    button.onClick.AddListener([&popup] { popup.Open(); });
    slot.AddComponent<Engine::Animator>().runtimeAnimatorController(
        Engine::Resources::LoadAnimatorController(OfferNudge));
    if (fromLevel > 1) slot.AddComponent<Helpers::UI::ShowAfterLvl>(fromLevel);
    return slot;
}

} // namespace

BoostOffers BuildBoostOffers(Engine::GameObject& canvas, const Tuning& tuning, const Windows& windows,
                             Popups::Popup_Reward& display, Engine::AudioSource* click) {
    BoostOffers offers;
    Popups::BoostContent content;
    try {
        content = Popups::BoostContent::Load();
    } catch (const std::exception& error) {
        // The game plays on without them.
        Engine::Log::Error(std::string("Boost offers not loaded: ") + error.what());
        return offers;
    }
    Popups::Popup_BoostAccount& account = BuildAccountWindow(canvas, tuning, content, *windows.boost, click);
    Popup_BoostTime& time = BuildTimeWindow(canvas, tuning, content, *windows.boost, click);
    // Under the reward display, which announces what they pay as they close.
    for (Engine::GameObject* window : {&account.gameObject(), &time.gameObject()})
        window->SetSiblingIndex(display.gameObject().GetSiblingIndex());
    offers.account = &account;
    offers.time = &time;

    // Down the right edge, across from the minigames, clear of the sneaker and the header.
    Engine::GameObject& icons = Kit::Place(canvas, "BoostOffers", {-60, -250}, {96, 200}, Kit::Anchor::topRight);
    icons.SetSiblingIndex(windows.shop->GetSiblingIndex());
    Engine::GameObject& timeIcon =
        OfferIcon(icons, "BoostTime", {48, 150}, "sprites/icons/boost_time", "x2 Cash", content.Time.FromLevel, time, click);
    display.BoostTimeIcon = &timeIcon;
    display.IntervalTime = content.Time.Interval;
    if (content.Rewards.empty()) {
        // Nothing to offer: no icon to lure the player to an empty window.
        Engine::Log::Error("The account boost has no offers: its icon stays away");
        return offers;
    }
    Engine::GameObject& cashIcon = OfferIcon(icons, "BoostAccount", {48, 50}, "sprites/icons/boost_cash", "Bonus",
                                             content.Account.FromLevel, account, click);
    display.BoostCashIcon = &cashIcon;
    display.IntervalCash = content.Account.Interval;
    return offers;
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
