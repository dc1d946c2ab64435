#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/LevelUpDisplay.h"
#include "player/PlayerAccount.h"
#include "scenes/Tuning.h"
#include "scenes/Widgets.h"
#include "scenes/main/MainSceneParts.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

constexpr float PillHeight = 44;

/// A translucent pill with an icon at its left and the number beside it; returns the number's text.
Engine::Text& Counter(Engine::GameObject& header, std::string name, Engine::Vector2 center, float width,
                      std::string_view icon, Engine::Color color) {
    Engine::GameObject& pill = Widgets::Box(header, std::move(name), center, {width, PillHeight});
    Widgets::Picture(pill, "sprites/ui/counter_pill", true);
    Widgets::Picture(Widgets::Box(pill, "Icon", {22, PillHeight / 2}, {32, 32}), icon);
    // The number takes the rest of the pill and shrinks rather than run out of it.
    Engine::GameObject& number = Widgets::Box(pill, "Value", {(width + 38) / 2, PillHeight / 2}, {width - 46, 34});
    Engine::Text& value =
        Widgets::Label(number, "0", 26, color, Engine::TextAnchor::MiddleCenter, Widgets::Weight::Bold);
    value.resizeTextMinSize(10);
    return value;
}

} // namespace

void BuildHeader(Engine::GameObject& canvas, const Tuning& tuning) {
    const float height = tuning.layout.HeaderHeight;
    Engine::GameObject& header = Widgets::Box(canvas, "Header", {320, 960 - height / 2}, {640, height});
    // Everything below sits on a 110-unit band; a taller or shorter header keeps it centred.
    Engine::GameObject& band = Widgets::Box(header, "Band", {320, height / 2}, {640, 110});

    Engine::GameObject& badge = Widgets::Box(band, "LevelBadge", {52, 62}, {72, 72});
    Widgets::Picture(badge, "sprites/ui/level_badge");
    Engine::GameObject& levelNumber = Widgets::Box(badge, "Level", {36, 37}, {44, 40});
    Engine::Text& level = Widgets::Label(levelNumber, "1", 26, Widgets::TextOnDark, Engine::TextAnchor::MiddleCenter,
                                         Widgets::Weight::Bold);

    Engine::GameObject& levelBar = Widgets::Box(band, "LevelBar", {78, 14}, {124, 18});
    Widgets::Picture(levelBar, "sprites/ui/progress_bg_dark", true);
    Engine::Image& levelFill = Widgets::BarFill(Widgets::Fill(levelBar, "Fill"), "sprites/ui/progress_fill_level", 0);
    // Shown for a moment after a level-up: what the bar holds and what the next level needs.
    Engine::Text& barNumbers = Widgets::Label(Widgets::Box(levelBar, "Numbers", {62, 9}, {124, 18}), "", 14,
                                              Widgets::TextOnDark, Engine::TextAnchor::MiddleCenter,
                                              Widgets::Weight::Bold);

    Engine::Text& cash = Counter(band, "Cash", {275, 68}, 250, "sprites/icons/cash", Widgets::TextOnDark);
    cash.fontSize(30);
    cash.resizeTextMaxSize(30);
    Engine::GameObject& perSecond = Widgets::Box(band, "CashPerSecond", {262, 24}, {224, 28});
    Engine::Text& income = Widgets::Label(perSecond, "$0/sec", 20, Widgets::CashColor);

    Engine::GameObject& doubling = Widgets::Box(band, "Cash2X", {388, 24}, {48, 30});
    Widgets::Picture(doubling, "sprites/ui/counter_pill", true);
    Widgets::Label(Widgets::Fill(doubling, "Text"), "x2", 18, Widgets::GoldColor, Engine::TextAnchor::MiddleCenter,
                   Widgets::Weight::Bold);
    doubling.SetActive(false);

    // The box counter sits where the shop's flying boxes land (about 466, 897 on the canvas).
    Engine::Text& boxes = Counter(band, "Boxes", {464, 47}, 104, "sprites/icons/box", Widgets::TextOnDark);
    Engine::Text& gold = Counter(band, "Gold", {574, 47}, 104, "sprites/icons/gold_bar", Widgets::TextOnDark);

    auto& account = header.AddComponent<Player::PlayerAccount>();
    account.LevelFillbar = &levelFill;
    account.LevelText = &level;
    account.CashText = &cash;
    account.GoldText = &gold;
    account.BoxText = &boxes;
    account.CashPerSecond = &income;
    account.Cash2X = &doubling;
    auto& levelUp = header.AddComponent<Player::LevelUpDisplay>();
    levelUp.Badge = &badge;
    levelUp.Numbers = &barNumbers;
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
