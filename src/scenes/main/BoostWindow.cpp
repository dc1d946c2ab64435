/*
 * Builds the boost screen as one panel: a row for each time skip listed in the content, then the
 * free reward rows if there are offers. BuildBoostWindow loads both lists first, because the
 * window's height is worked out from their sizes before the frame is made. SkipRow then turns each
 * content entry into a card whose button carries a SkipTime component filled from that entry.
 */
#include <exception>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "rewards/FreeRewardsPanel.h"
#include "rewards/SkipTime.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/audio/ClickSound.h"
#include "ui/helpers/HideAtStart.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/HideToolbar.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

constexpr std::string_view SkipsContent = "Rewards/skips";

/// One skip: a row with the clock, what it pays, and its button (gold price or advert).
void SkipRow(Engine::GameObject& panel, int index, const Engine::ContentReader& entry, float top,
             Engine::AudioSource* click) {
    const Engine::Vector2 size{528, 104};
    // Rows are named from 1 and go down in steps of 116 (104 high plus a gap of 12): index 2
    // becomes Skip3, placed 232 below the first.
    Engine::GameObject& row =
        Kit::Place(panel, "Skip" + std::to_string(index + 1), {0, top - index * (size.y + 12)}, size, Kit::Anchor::top);
    Kit::Card(row, Kit::Sprites::RowPanel);
    Kit::Icon(Kit::Place(row, "Icon", {52, size.y / 2}, {64, 64}), "sprites/icons/clock");
    Engine::Text& description =
        Kit::Label(Kit::Place(row, "Description", {205, size.y / 2}, {210, 80}), "", Kit::Type::Detail,
                   Kit::Palette::TextOnLight, Engine::TextAnchor::MiddleLeft, Kit::Weight::Bold);

    // The check accepts only two kinds, so false here means an advert and the later choices on
    // gold need no third case.
    const bool gold = entry.Require<std::string>("kind", "gold or advert", [](const std::string& kind) {
        return kind == "gold" || kind == "advert";
    }) == "gold";
    Engine::GameObject& face = Kit::Place(row, "Button", {size.x - 100, size.y / 2}, {172, 72});
    if (gold) Kit::PrimaryButton(face, click);
    else Kit::SecondaryButton(face, click);
    Kit::Icon(Kit::Place(face, "Icon", {34, 36}, {40, 40}), gold ? "sprites/icons/gold_bar" : "sprites/icons/advert");
    auto& skip = face.AddComponent<Shop::SkipTime>();
    skip.Gold = gold;
    skip.Time = entry.Require<std::int32_t>("time", "seconds above 0", [](std::int32_t s) { return s > 0; });
    // Read only for gold, so an advert entry may leave its cost out; a gold cost of 0 is accepted.
    skip.Cost = gold ? entry.Require<std::int32_t>("cost", "gold bars, 0 or more", [](std::int32_t c) { return c >= 0; })
                     : 0;
    // Only advert skips take a cooldown from the content, and a missing one counts as 0.
    skip.Cooldown = gold ? 0 : entry.Optional<std::int32_t>("cooldown", 0);
    skip.BaseDescription = entry.Require<std::string>("description");
    skip.Description = &description;
    Kit::Label(Kit::Place(face, "Price", {106, 36}, {100, 56}), gold ? std::to_string(skip.Cost) : "Watch",
               Kit::Type::Number, gold ? Kit::Palette::TextOnDark : Kit::Palette::Navy, Engine::TextAnchor::MiddleCenter,
               Kit::Weight::Bold);
}

} // namespace

Engine::GameObject& BuildBoostWindow(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click) {
    // Loaded outside the try below, so an exception here leaves the function before a window is
    // made, while one from the free rewards is only logged.
    const Engine::ContentReader content(Engine::Resources::LoadJson(SkipsContent), std::string(SkipsContent) + ".json");
    const std::vector<Engine::ContentReader> skips = content.Entries("skips");
    Popups::FreeRewardContent free;
    try {
        free = Popups::FreeRewardContent::Load();
    } catch (const std::exception& error) {
        // The skips still work without them.
        Engine::Log::Error(std::string("Free rewards not loaded: ") + error.what());
    }
    // Three skips add 348 to the title band and the 60 kept for the hint. The 116 must match the
    // row step in SkipRow, or the rows and the free rewards below them drift apart.
    const float skipsHeight = Kit::Metrics::TitleBand + 60 + static_cast<float>(skips.size()) * 116;
    // Without offers the window gets no extra height; two offers add 48 + 232 = 280, the 48 being
    // room for their hint.
    const float freeHeight = free.Offers.empty() ? 0 : 48 + static_cast<float>(free.Offers.size()) * 116;
    const Engine::Vector2 size{560, skipsHeight + freeHeight + 20};
    Kit::Frame frame = Kit::WindowFrame(canvas, "BoostWindow", "Boosts", tuning.layout.WindowCenter, size);
    frame.Window.AddComponent<Helpers::UI::HideToolbar>();
    Kit::Label(Kit::Place(frame.Panel, "Hint", {0, -(Kit::Metrics::TitleBand + 22)}, {500, 36}, Kit::Anchor::top),
               "Skip ahead: get the income at once.", Kit::Type::Detail, Kit::Palette::TextMuted);
    // The 52 is half a row's height, which puts the first row's top edge 60 below the title band.
    for (std::size_t i = 0; i < skips.size(); ++i)
        SkipRow(frame.Panel, static_cast<int>(i), skips[i], -(Kit::Metrics::TitleBand + 60 + 52), click);
    if (!free.Offers.empty()) {
        Kit::Label(Kit::Place(frame.Panel, "FreeHint", {0, -(skipsHeight + 22)}, {500, 36}, Kit::Anchor::top),
                   "Free every few hours, or for an advert.", Kit::Type::Detail, Kit::Palette::TextMuted);
        // The 116 here is the height reserved for each offer in freeHeight, so the two change
        // together.
        Popups::BuildFreeRewardRows(frame.Panel, free, {0, -(skipsHeight + 48 + 52)}, 116, click);
    }
    frame.Close.gameObject().AddComponent<Helpers::Audio::ClickSound>().Source = click;
    frame.Close.onClick.AddListener([] {
        // The manager is looked up at each press, not when the window is built; if there is none,
        // nothing is closed.
        if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoBack();
    });
    Kit::RaiseCloseButton(frame);
    // Woken with the scene, so the free rewards' cooldowns are known (to the pointer and the reminders)
    // before the screen first opens.
    frame.Window.AddComponent<Helpers::UI::HideAtStart>();
    frame.Window.SetActive(true);
    return frame.Window;
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
