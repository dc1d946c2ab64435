/*
 * Builds the research window in code: the row template, the scrolling list, and the popup with its
 * dimming overlay, then hands them to a Popup_Tokens component. The screen classes find their
 * widgets by child index, so the order of the Kit calls within a parent is a contract with
 * TokenObject, TokenSubobject and ResearchPopup, and extra decoration belongs after the parts they
 * look up. Labels are created empty where those classes write the text later. Positions are those
 * of a part's centre, measured from the named anchor.
 */
#include "tokens/screen/TokensWindowBuilder.h"

#include <memory>
#include <string>

#include "ads/Button_IgnoreAd.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tokens/TokensManagement.h"
#include "tokens/screen/Popup_Tokens.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Tokens {

namespace {

constexpr float Inset = Kit::Metrics::PanelInset;
// Together with ListBottomInset this is taken off the panel's height to get the height of the
// list.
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
void BuildCell(Engine::GameObject& cell, Engine::Vector2 size, int level) {
    // The card comes first so that it takes index 0 and lies behind the rest; TokenSubobject looks
    // up indexes 1 to 3.
    Kit::Card(Kit::Fill(cell, "Card"), Kit::Sprites::Panel);

    Kit::Icon(Kit::Place(cell, "Done", {-20, -20}, {28, 28}, Kit::Anchor::topRight), "sprites/icons/check");

    // Half the size is added to the margin because positions are centres: -(8 + 24) puts the
    // picture's top edge 8 below the cell's top.
    constexpr float picture = 48;
    Engine::GameObject& overlay =
        Kit::Place(cell, "Level", {0, -(8 + picture / 2)}, {picture, picture}, Kit::Anchor::top);
    Kit::Icon(overlay, TokenSprite(level));
    // The time runs under the picture, as wide as the cell.
    Engine::GameObject& time =
        Kit::Place(overlay, "Time", {0, -(picture + 2 + 12)}, {size.x - 8, 24}, Kit::Anchor::top);
    Kit::Label(time, "", Kit::Type::Small, Kit::Palette::TextMuted, Engine::TextAnchor::MiddleCenter,
               Kit::Weight::Bold);

    // The centre sits 8 + 21 = 29 above the cell's bottom, which leaves a gap of 8 under the
    // button.
    const Engine::Vector2 startSize{size.x - 12, 42};
    Engine::GameObject& start = Kit::Place(cell, "Start", {0, 8 + startSize.y / 2}, startSize, Kit::Anchor::bottom);
    Kit::PrimaryButton(start);
    start.GetComponent<Engine::Image>()->pixelsPerUnitMultiplier(0.6f);
    Kit::Label(Kit::Place(start, "Cost", {0, -(2 + 17)}, {size.x - 20, 34}, Kit::Anchor::top), "", Kit::Type::Small,
               Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
}

/// A research row: child 0 Title, 1 the bar's track, 2 ThumbnailLeft, 3 ThumbnailRight, 4 the caption,
/// 5 FillbarProgress, 6 the five level cells. The row is its own card: its height is the list's step.
/// Everything hangs from the row's top.
std::unique_ptr<Engine::GameObject> BuildRowTemplate(float width) {
    std::unique_ptr<Engine::GameObject> row = Kit::ListRow("ResearchRow", {width, Popup_Tokens::RowHeight});
    Kit::Card(*row, Kit::Sprites::RowPanel, Kit::Taps::Stop);

    Kit::Label(Kit::Place(*row, "Title", {0, -28}, {width - 32, 36}, Kit::Anchor::top), "", Kit::Type::Body,
               Kit::Palette::TextOnLight, Engine::TextAnchor::MiddleLeft, Kit::Weight::Bold);
    // The bar runs between the two thumbnails; its fill is a sibling drawn over the caption.
    const Engine::Vector2 track{0, -76};
    // Each thumbnail is 64 wide and centred 48 from its edge, so it reaches from 16 to 80; taking
    // 96 off each side leaves 16 between picture and bar.
    const Engine::Vector2 trackSize{width - 2 * 96, 24};
    Kit::Card(Kit::Place(*row, "Track", track, trackSize, Kit::Anchor::top), Kit::Sprites::TrackOnLight);
    // The picture named here is only a placeholder: TokenObject::Fill sets the upgrade's own
    // sprite on both thumbnails.
    Kit::Icon(Kit::Place(*row, "ThumbnailLeft", {48, -76}, {64, 64}, Kit::Anchor::topLeft),
              "sprites/upgrades/lace_stand");
    Kit::Icon(Kit::Place(*row, "ThumbnailRight", {-48, -76}, {64, 64}, Kit::Anchor::topRight),
              "sprites/upgrades/lace_stand");
    // The caption has to stay between the right thumbnail and the fill: it takes index 4, which
    // keeps FillbarProgress at 5 and the cells at 6.
    Kit::Label(Kit::Place(*row, "Caption", {0, -103}, {trackSize.x, 22}, Kit::Anchor::top),
               "Each level doubles its income", Kit::Type::Small, Kit::Palette::TextMuted);
    // The fill has the same position and size as the track, so a full bar covers it exactly.
    Kit::BarFill(Kit::Place(*row, "Progress", track, trackSize, Kit::Anchor::top), Kit::Sprites::FillCash);

    const float cellsWidth = width - 2 * 16;
    // The cells reach from 122 to 258 below the row's top, just inside the row height of 267.83; a
    // taller cell needs a larger Popup_Tokens::RowHeight, which is also the list's step.
    Engine::GameObject& cells =
        Kit::Place(*row, "Levels", {0, -(122 + CellHeight / 2)}, {cellsWidth, CellHeight}, Kit::Anchor::top);
    // Five cells share the width with the four gaps between them: a width of 528 gives (528 - 28)
    // / 5 = 100 per cell, with left edges at 0, 107, 214, 321 and 428.
    const float cellWidth = (cellsWidth - 4 * CellGap) / 5;
    for (int i = 0; i < 5; ++i) {
        const float left = static_cast<float>(i) * (cellWidth + CellGap);
        Engine::GameObject& cell = Kit::Place(cells, "Level" + std::to_string(i + 1),
                                              {left + cellWidth / 2, CellHeight / 2}, {cellWidth, CellHeight});
        BuildCell(cell, {cellWidth, CellHeight}, i + 1);
    }
    return row;
}

/// The popup's panel: 0 Title, 1 the countdown (3 Fillbar, 4 MissingTime), 2 LeftToken, 3 RightToken,
/// 4 AdSkip (0 TimeAdCount), 5 GoldSkip (0 GoldCount), then the arrow and the two captions. Its parts hang
/// from the panel's top, the left-hand ones from its top-left corner and their mirrors from its top-right.
void BuildPopup(Engine::GameObject& parent) {
    Engine::GameObject& panel = Kit::Place(parent, "Panel", {0, 0}, PopupSize, Kit::Anchor::center);
    Kit::Card(panel, Kit::Sprites::Panel, Kit::Taps::Stop);
    const float width = PopupSize.x;

    Kit::Label(Kit::Place(panel, "Title", {0, -44}, {width - 40, 44}, Kit::Anchor::top), "", Kit::Type::Large,
               Kit::Palette::TextOnLight, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);

    const float barWidth = width - 60;
    // Measured from the panel's top, the level pictures take 84 to 180, this block 196 to 296, the
    // buttons 320 to 404 and their captions 408 to 436, within a height of 470. Moving one part
    // means checking its neighbours.
    Engine::GameObject& progress = Kit::Place(panel, "Countdown", {0, -246}, {barWidth, 100}, Kit::Anchor::top);
    // Caption, clock and track fill indexes 0 to 2, so that the bar's fill is child 3 and the time
    // child 4, where ResearchPopup looks for them.
    Kit::Label(Kit::Place(progress, "Caption", {0, -12}, {barWidth, 24}, Kit::Anchor::top), "Time left",
               Kit::Type::Small, Kit::Palette::TextMuted);
    Kit::Icon(Kit::Place(progress, "Clock", {76, -46}, {32, 32}, Kit::Anchor::topLeft), "sprites/icons/clock");
    Kit::Card(Kit::Place(progress, "Track", {0, -84}, {barWidth, 24}, Kit::Anchor::top), Kit::Sprites::TrackOnLight);
    Kit::BarFill(Kit::Place(progress, "Fillbar", {0, -84}, {barWidth, 24}, Kit::Anchor::top), Kit::Sprites::FillCash);
    // In the 460 wide block this text spans 100 to 360, which keeps it clear of the clock, whose
    // right edge is at 92.
    Kit::Label(Kit::Place(progress, "MissingTime", {0, -46}, {width - 260, 40}, Kit::Anchor::top), "", Kit::Type::Large,
               Kit::Palette::TextOnLight, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);

    // Both level pictures are placeholders until ResearchPopup::Show sets the pair for the running
    // research.
    Kit::Icon(Kit::Place(panel, "LeftToken", {168, -132}, {96, 96}, Kit::Anchor::topLeft), TokenSprite(0));
    Kit::Icon(Kit::Place(panel, "RightToken", {-168, -132}, {96, 96}, Kit::Anchor::topRight), TokenSprite(1));

    // Each skip button: its icon at the left, its text beside it.
    const Engine::Vector2 buttonSize{220, 84};
    const Engine::Vector2 textAt{134, -38};
    // The text spans 60 to 208 of the 220 wide button and the icon 14 to 58, so the two do not
    // overlap.
    const Engine::Vector2 textSize{buttonSize.x - 72, 64};
    const Engine::Vector2 iconAt{36, -38};
    const Engine::Vector2 iconSize{44, 44};
    // This button spans 30 to 250 of the panel's width and its mirror 270 to 490, with 20 between
    // them.
    Engine::GameObject& ad = Kit::Place(panel, "AdSkip", {140, -362}, buttonSize, Kit::Anchor::topLeft);
    Kit::SecondaryButton(ad);
    // The label is made before the icon because ResearchPopup reads the button's child 0 as its
    // text; the gold button follows the same order.
    Kit::Label(Kit::Place(ad, "Time", textAt, textSize, Kit::Anchor::topLeft), "", Kit::Type::Body, Kit::Palette::Navy,
               Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Kit::Icon(Kit::Place(ad, "Icon", iconAt, iconSize, Kit::Anchor::topLeft), "sprites/icons/advert");

    Engine::GameObject& gold = Kit::Place(panel, "GoldSkip", {-140, -362}, buttonSize, Kit::Anchor::topRight);
    Kit::PrimaryButton(gold);
    Kit::Label(Kit::Place(gold, "Price", textAt, textSize, Kit::Anchor::topLeft), "", Kit::Type::Large,
               Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Kit::Icon(Kit::Place(gold, "Icon", iconAt, iconSize, Kit::Anchor::topLeft), "sprites/icons/gold_bar");

    // The width of 520 - 432 = 88 is exactly the space between the two level pictures, from 216 to
    // 304.
    Kit::Label(Kit::Place(panel, "Arrow", {0, -132}, {width - 432, 64}, Kit::Anchor::top), "\u00BB", Kit::Type::Symbol,
               Kit::Palette::TextMuted, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Kit::Label(Kit::Place(panel, "AdCaption", {140, -422}, {buttonSize.x, 28}, Kit::Anchor::topLeft), "Halve the wait",
               Kit::Type::Small, Kit::Palette::TextMuted);
    Kit::Label(Kit::Place(panel, "GoldCaption", {-140, -422}, {buttonSize.x, 28}, Kit::Anchor::topRight), "Finish now",
               Kit::Type::Small, Kit::Palette::TextMuted);
}

} // namespace

TokensWindow BuildTokensWindow(Engine::GameObject& canvas, const TokensWindowLayout& layout) {
    // The template is as wide as the list below, panel width less both insets, so the two
    // expressions must change together. It is registered here because the screen's RowTemplate is
    // fetched by the same name further down.
    Engine::Resources::RegisterTemplate(std::string(RowTemplateName), BuildRowTemplate(layout.PanelSize.x - 2 * Inset));

    Kit::Frame frame = Kit::WindowFrame(canvas, "Popup_Tokens", "Research", layout.PanelCenter, layout.PanelSize);
    const Engine::Vector2 listSize{layout.PanelSize.x - 2 * Inset, layout.PanelSize.y - ListTop - ListBottomInset};
    // The content starts with height 0 and is sized by Popup_Tokens::Awake, which knows the number
    // of rows.
    Engine::GameObject& content = Kit::ScrollList(frame.Panel, {0, ListBottomInset + listSize.y / 2}, listSize, 0,
                                                  Kit::ContentHeight::SetByCaller, Kit::Anchor::bottom);
    // The research popup's dim and the popup itself: children 2 and 3 of the window's panel.
    Kit::Card(Kit::Fill(frame.Panel, "Overlay"), Kit::Sprites::Panel, Kit::Taps::Stop).color(Dim);
    // The panel sits inside a full-size parent, and it is this parent that ResearchPopup switches
    // on and off.
    BuildPopup(Kit::Fill(frame.Panel, "ResearchPopup"));
    // The overlay fills the panel and stops taps, so the close button is raised above it to stay
    // usable while a research runs.
    Kit::RaiseCloseButton(frame);

    // Popup_Tokens::Awake throws without a row template and a row parent, so the fields below must
    // be set before the window is first shown.
    auto& screen = frame.Window.AddComponent<Popup_Tokens>();
    // Closing while the popup offers its advert turns the offer down.
    frame.Close.gameObject().AddComponent<Lacemend::Helpers::UI::Button_IgnoreAd>();
    screen.CloseButton = &frame.Close;
    screen.RowTemplate = &Engine::Resources::Template(RowTemplateName);
    screen.Destination = &content;
    // Sprites are added in level order from 0, since Popup_Tokens::LevelSprite uses the level
    // itself as the index.
    for (int level = 0; level <= TokensManagement::MaxLevel; ++level)
        screen.Tokens.push_back(Engine::Resources::LoadSprite(TokenSprite(level)));
    return TokensWindow{frame.Window, screen, frame.Close};
}

} // namespace Quorlan::Tapstride::Tokens
