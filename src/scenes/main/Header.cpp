#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/LevelUpDisplay.h"
#include "player/PlayerAccount.h"
#include "rewards/BoostTimeLeft.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

void BuildHeader(Engine::GameObject& canvas, const Tuning& tuning) {
    const float height = tuning.layout.HeaderHeight;
    Engine::GameObject& header = Kit::Place(canvas, "Header", {320, 960 - height / 2}, {640, height});
    // Everything below sits on a 110-unit band; a taller or shorter header keeps it centred.
    Engine::GameObject& band = Kit::Place(header, "Band", {320, height / 2}, {640, 110});

    Engine::GameObject& badge = Kit::Place(band, "LevelBadge", {52, 62}, {72, 72});
    Kit::Picture(badge, "sprites/ui/level_badge");
    Engine::GameObject& levelNumber = Kit::Place(badge, "Level", {36, 37}, {44, 40});
    Engine::Text& level = Kit::Label(levelNumber, "1", Kit::Type::Number, Kit::Palette::TextOnDark,
                                     Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);

    Engine::Image& levelFill =
        Kit::ProgressBar(band, "LevelBar", {78, 14}, {124, 18}, Kit::Sprites::TrackOnDark, Kit::Sprites::FillLevel);
    // Shown for a moment after a level-up: what the bar holds and what the next level needs.
    Engine::Text& barNumbers =
        Kit::Label(Kit::Fill(*band.Find("LevelBar"), "Numbers"), "", Kit::Type::Caption - 2, Kit::Palette::TextOnDark,
                   Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);

    Engine::Text& cash = Kit::Counter(band, "Cash", {275, 68}, 250, "sprites/icons/cash", Kit::Palette::TextOnDark);
    cash.fontSize(Kit::Type::Header);
    cash.resizeTextMaxSize(Kit::Type::Header);
    Engine::GameObject& perSecond = Kit::Place(band, "CashPerSecond", {262, 24}, {224, 28});
    Engine::Text& income = Kit::Label(perSecond, "$0/sec", Kit::Type::Detail, Kit::Palette::Cash);

    // While the time boost runs: its sign and the time it has left, under the gold bars and boxes.
    Engine::GameObject& doubling = Kit::Place(band, "Cash2X", {519, 4}, {150, 34});
    Kit::Card(doubling, Kit::Sprites::CounterPill);
    Kit::Icon(Kit::Place(doubling, "Icon", {20, 17}, {28, 28}), "sprites/icons/boost_time");
    Kit::Label(Kit::Place(doubling, "Sign", {54, 17}, {36, 30}), "x2", Kit::Type::Body, Kit::Palette::Gold,
               Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Engine::Text& left = Kit::Label(Kit::Place(doubling, "Left", {108, 17}, {76, 30}), "", Kit::Type::Small,
                                    Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    doubling.AddComponent<Popups::BoostTimeLeft>().Text = &left;
    doubling.SetActive(false);

    // The box counter sits where the shop's flying boxes land (about 466, 897 on the canvas).
    Engine::Text& boxes = Kit::Counter(band, "Boxes", {464, 47}, 104, "sprites/icons/box", Kit::Palette::TextOnDark);
    Engine::Text& gold = Kit::Counter(band, "Gold", {574, 47}, 104, "sprites/icons/gold_bar", Kit::Palette::TextOnDark);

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
