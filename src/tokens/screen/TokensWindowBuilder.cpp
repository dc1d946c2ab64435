#include "tokens/screen/TokensWindowBuilder.h"

#include <memory>
#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/screen/ScreenWidgets.h"
#include "tokens/TokensManagement.h"
#include "tokens/screen/Popup_Tokens.h"

namespace Quorlan::Tapstride::Tokens {

namespace {

using W = Shop::ScreenWidgets;

constexpr float Inset = 16;
constexpr float ListTop = 80;
constexpr float ListBottomInset = 30;
constexpr float CellGap = 7;
constexpr float CellHeight = 136;
constexpr Engine::Vector2 PopupSize{520, 470};
constexpr Engine::Color Dim{0.1f, 0.12f, 0.2f, 0.55f};

std::string TokenSprite(int level) {
    return "sprites/tokens/token_" + std::to_string(level);
}

/// A level cell: child 0 its card, 1 ActiveIndicator, 2 Overlay (the level's picture, TimeUpgrade its
/// child 0), 3 StartUpgradeButton (UpgradeCost its child 0).
void BuildCell(Engine::GameObject& cell, int level, Engine::Vector2 size) {
    W::SlicedImage(W::Fill(cell, "Card"), "sprites/ui/panel").raycastTarget(false);

    const float picture = 48;
    const float pictureLeft = (size.x - picture) / 2;
    Engine::GameObject& check = W::Place(cell, "Done", {size.x - 34, 6}, {28, 28});
    W::SimpleImage(check, "sprites/icons/check");

    Engine::GameObject& overlay = W::Place(cell, "Level", {pictureLeft, 8}, {picture, picture});
    W::SimpleImage(overlay, TokenSprite(level));
    Engine::GameObject& time = W::Place(overlay, "Time", {-pictureLeft + 4, picture + 2}, {size.x - 8, 24});
    W::Label(time, "", W::SmallSize, W::TextMuted, Engine::TextAnchor::MiddleCenter, true);

    Engine::GameObject& start = W::Place(cell, "Start", {6, size.y - 50}, {size.x - 12, 42});
    W::PrimaryButton(start);
    start.GetComponent<Engine::Image>()->pixelsPerUnitMultiplier(0.6f);
    W::Label(W::Place(start, "Cost", {4, 2}, {size.x - 20, 34}), "", W::SmallSize, W::TextOnDark,
             Engine::TextAnchor::MiddleCenter, true);
}

/// A research row: child 0 Title, 1 the bar's track, 2 ThumbnailLeft, 3 ThumbnailRight, 4 the caption,
/// 5 FillbarProgress, 6 the five level cells. The row is its own card: its height is the list's step.
std::unique_ptr<Engine::GameObject> BuildRowTemplate(float width) {
    auto row = std::make_unique<Engine::GameObject>("ResearchRow");
    Engine::RectTransform& rect = row->rectTransform();
    rect.anchorMin({0, 1});
    rect.anchorMax({0, 1});
    rect.pivot({0, 1});
    rect.sizeDelta({width, Popup_Tokens::RowHeight});
    W::SlicedImage(*row, "sprites/ui/row_panel");

    W::Label(W::Place(*row, "Title", {16, 10}, {width - 32, 36}), "", W::BodySize, W::TextOnLight,
             Engine::TextAnchor::MiddleLeft, true);
    const Engine::Vector2 track{96, 64};
    const Engine::Vector2 trackSize{width - 2 * track.x, 24};
    W::SlicedImage(W::Place(*row, "Track", track, trackSize), "sprites/ui/progress_bg_light").raycastTarget(false);
    W::SimpleImage(W::Place(*row, "ThumbnailLeft", {16, 44}, {64, 64}), "sprites/upgrades/lace_stand");
    W::SimpleImage(W::Place(*row, "ThumbnailRight", {width - 80, 44}, {64, 64}), "sprites/upgrades/lace_stand");
    W::Label(W::Place(*row, "Caption", {track.x, 92}, {trackSize.x, 22}), "Each level doubles its income", W::SmallSize,
             W::TextMuted, Engine::TextAnchor::MiddleCenter);
    W::FillBar(W::Place(*row, "Progress", track, trackSize), "sprites/ui/progress_fill_cash");

    const Engine::Vector2 cellsAt{16, 122};
    Engine::GameObject& cells = W::Place(*row, "Levels", cellsAt, {width - 2 * cellsAt.x, CellHeight});
    const float cellWidth = (width - 2 * cellsAt.x - 4 * CellGap) / 5;
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject& cell =
            W::Place(cells, "Level" + std::to_string(i + 1), {static_cast<float>(i) * (cellWidth + CellGap), 0},
                     {cellWidth, CellHeight});
        BuildCell(cell, i + 1, {cellWidth, CellHeight});
    }
    return row;
}

/// The popup's panel: 0 Title, 1 the countdown (3 Fillbar, 4 MissingTime), 2 LeftToken, 3 RightToken,
/// 4 AdSkip (0 TimeAdCount), 5 GoldSkip (0 GoldCount), then the arrow and the two captions.
void BuildPopup(Engine::GameObject& parent) {
    Engine::GameObject& panel = parent.AddChild("Panel");
    Engine::RectTransform& rect = panel.rectTransform();
    rect.anchorMin({0.5f, 0.5f});
    rect.anchorMax({0.5f, 0.5f});
    rect.pivot({0.5f, 0.5f});
    rect.anchoredPosition({0, 0});
    rect.sizeDelta(PopupSize);
    W::SlicedImage(panel, "sprites/ui/panel");
    const float width = PopupSize.x;

    W::Label(W::Place(panel, "Title", {20, 22}, {width - 40, 44}), "", 28, W::TextOnLight,
             Engine::TextAnchor::MiddleCenter, true);

    Engine::GameObject& progress = W::Place(panel, "Countdown", {30, 196}, {width - 60, 100});
    W::Label(W::Place(progress, "Caption", {0, 0}, {width - 60, 24}), "Time left", W::SmallSize, W::TextMuted,
             Engine::TextAnchor::MiddleCenter);
    W::SimpleImage(W::Place(progress, "Clock", {60, 30}, {32, 32}), "sprites/icons/clock");
    W::SlicedImage(W::Place(progress, "Track", {0, 72}, {width - 60, 24}), "sprites/ui/progress_bg_light")
        .raycastTarget(false);
    W::FillBar(W::Place(progress, "Fillbar", {0, 72}, {width - 60, 24}), "sprites/ui/progress_fill_cash");
    W::Label(W::Place(progress, "MissingTime", {100, 26}, {width - 260, 40}), "", 28, W::TextOnLight,
             Engine::TextAnchor::MiddleCenter, true);

    W::SimpleImage(W::Place(panel, "LeftToken", {120, 84}, {96, 96}), TokenSprite(0));
    W::SimpleImage(W::Place(panel, "RightToken", {width - 216, 84}, {96, 96}), TokenSprite(1));

    const Engine::Vector2 buttonSize{220, 84};
    Engine::GameObject& ad = W::Place(panel, "AdSkip", {30, 320}, buttonSize);
    W::SecondaryButton(ad);
    W::Label(W::Place(ad, "Time", {60, 6}, {buttonSize.x - 72, 64}), "", W::BodySize, W::Navy,
             Engine::TextAnchor::MiddleCenter, true);
    W::SimpleImage(W::Place(ad, "Icon", {14, 16}, {44, 44}), "sprites/icons/advert");

    Engine::GameObject& gold = W::Place(panel, "GoldSkip", {width - 30 - buttonSize.x, 320}, buttonSize);
    W::PrimaryButton(gold);
    W::Label(W::Place(gold, "Price", {60, 6}, {buttonSize.x - 72, 64}), "", 28, W::TextOnDark,
             Engine::TextAnchor::MiddleCenter, true);
    W::SimpleImage(W::Place(gold, "Icon", {14, 16}, {44, 44}), "sprites/icons/gold_bar");

    W::Label(W::Place(panel, "Arrow", {216, 100}, {width - 432, 64}), "\u00BB", 48, W::TextMuted,
             Engine::TextAnchor::MiddleCenter, true);
    W::Label(W::Place(panel, "AdCaption", {30, 408}, {buttonSize.x, 28}), "Halve the wait", W::SmallSize, W::TextMuted,
             Engine::TextAnchor::MiddleCenter);
    W::Label(W::Place(panel, "GoldCaption", {width - 30 - buttonSize.x, 408}, {buttonSize.x, 28}), "Finish now",
             W::SmallSize, W::TextMuted, Engine::TextAnchor::MiddleCenter);
}

} // namespace

TokensWindow BuildTokensWindow(Engine::GameObject& canvas, const TokensWindowLayout& layout) {
    Engine::Resources::RegisterTemplate(std::string(RowTemplateName), BuildRowTemplate(layout.PanelSize.x - 2 * Inset));

    W::Frame frame = W::WindowFrame(canvas, "Popup_Tokens", "Research", layout.PanelCenter, layout.PanelSize);
    Engine::GameObject& content =
        W::ScrollList(frame.Panel, {Inset, ListTop},
                      {layout.PanelSize.x - 2 * Inset, layout.PanelSize.y - ListTop - ListBottomInset}, 0, false);
    // The research popup's dim and the popup itself: children 2 and 3 of the window's panel.
    Engine::GameObject& overlay = W::Fill(frame.Panel, "Overlay");
    W::SlicedImage(overlay, "sprites/ui/panel", Dim);
    BuildPopup(W::Fill(frame.Panel, "ResearchPopup"));
    W::PlaceCloseButton(frame);

    auto& screen = frame.Window.AddComponent<Popup_Tokens>();
    screen.RowTemplate = &Engine::Resources::Template(RowTemplateName);
    screen.Destination = &content;
    for (int level = 0; level <= TokensManagement::MaxLevel; ++level)
        screen.Tokens.push_back(Engine::Resources::LoadSprite(TokenSprite(level)));
    return TokensWindow{frame.Window, screen, frame.Close};
}

} // namespace Quorlan::Tapstride::Tokens
