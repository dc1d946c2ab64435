/*
 * Builds the two skin windows, the pack list and the skins of one pack, and the tile templates
 * they copy. BuildSkinWindows registers both templates, lays out each window around a two-column
 * grid, then attaches the screen component and points its fields at the grid, the template and,
 * for the pack list, the skins window. The order in which children are placed in a tile matters:
 * PackTile::From and SkinTile::From find them by index. The layout's panel size drives the list
 * sizes, while tile sizes are fixed.
 */
#include "skins/screen/SkinWindowsBuilder.h"

#include <memory>
#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "skins/screen/Popup_Skin1.h"
#include "skins/screen/Popup_Skin2.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Skins {

namespace {

constexpr float Inset = Kit::Metrics::PanelInset;
constexpr float ListTop = 84;
constexpr float ListBottomInset = 30; // the panel's shadow and rounded corner
// Used for the grid's line spacing and for Popup_Skin2's LineSpacing, so the drawn grid and the
// computed height agree.
constexpr float Gap = 16;
constexpr Engine::Vector2 PackTileSize{272, 170};
constexpr Engine::Vector2 SkinTileSize{272, 230};
constexpr float WornHeight = 190;

/// A pill holding a currency icon (child 0) and its amount (child 1).
void PricePill(Engine::GameObject& price, std::string name, Engine::Vector2 center, std::string_view icon) {
    Engine::GameObject& pill = Kit::Place(price, std::move(name), center, {118, 40});
    Kit::Card(pill, "sprites/ui/price_pill");
    // With centres at 22 and 78, the icon spans 8 to 36 and the amount 42 to 114, both within the
    // pill's width of 118.
    Kit::Icon(Kit::Place(pill, "Icon", {22, 20}, {28, 28}), icon);
    Kit::Label(Kit::Place(pill, "Amount", {78, 20}, {72, 34}), "0", Kit::Type::Number, Kit::Palette::TextOnDark,
               Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
}

/// Child 0 the button; its child 0 a card, 1 the thumbnail, 2 Hidden, 3 Texts (1 Count), 4 the pack's name.
std::unique_ptr<Engine::GameObject> BuildPackTile() {
    std::unique_ptr<Engine::GameObject> tile = Kit::ListRow("PackTile", PackTileSize);
    Engine::GameObject& face = Kit::Fill(*tile, "Button");
    Kit::Card(face, Kit::Sprites::RowPanel, Kit::Taps::Stop);
    Kit::PressButton(face);
    // Takes child index 0, which is why the thumbnail is child 1 here but child 0 in a skin tile.
    Kit::Picture(Kit::Place(face, "Shine", {0, 0}, {PackTileSize.x - 24, PackTileSize.y - 24}, Kit::Anchor::center),
                 Kit::Sprites::Panel);
    // Left without a picture; FillShopRow sets the sprite of the pack's first skin.
    Kit::Icon(Kit::Place(face, "Thumbnail", {0, 20}, {180, 112}, Kit::Anchor::center), {});
    Engine::GameObject& hidden = Kit::Place(face, "Hidden", {-30, -30}, {36, 36}, Kit::Anchor::topRight);
    Kit::Icon(hidden, "sprites/icons/lock");
    Engine::GameObject& texts = Kit::Place(face, "Texts", {0, 20}, {PackTileSize.x, 36}, Kit::Anchor::bottom);
    // Holds index 0 of Texts so that Count lands on index 1, where PackTile::From looks for it.
    Kit::Label(Kit::Place(texts, "Label", {60, 18}, {100, 36}), "", Kit::Type::Small, Kit::Palette::TextMuted);
    Kit::Label(Kit::Place(texts, "Count", {200, 18}, {100, 36}), "", Kit::Type::Small, Kit::Palette::TextMuted);
    // The pack's name, over the bottom of its thumbnail.
    Kit::Label(Kit::Place(face, "Name", {0, 24}, {PackTileSize.x - 40, 28}, Kit::Anchor::bottom), "", Kit::Type::Body,
               Kit::Palette::Navy, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    return tile;
}

/// Child 0 the button; its child 0 the thumbnail, 1 Hidden, 2 Price (0 boxes, 1 gold; each 0 icon,
/// 1 amount), 3 Selected, 4 Owned.
std::unique_ptr<Engine::GameObject> BuildSkinTile() {
    std::unique_ptr<Engine::GameObject> tile = Kit::ListRow("SkinTile", SkinTileSize);
    Engine::GameObject& face = Kit::Fill(*tile, "Button");
    Kit::Card(face, Kit::Sprites::RowPanel, Kit::Taps::Stop);
    Kit::PressButton(face);
    Kit::Icon(Kit::Place(face, "Thumbnail", {0, -80}, {210, 140}, Kit::Anchor::top), {});
    Engine::GameObject& hidden = Kit::Place(face, "Hidden", {30, -30}, {36, 36}, Kit::Anchor::topLeft);
    Kit::Icon(hidden, "sprites/icons/lock");
    // The group is 272 - 20 = 252 wide and the pills are centred at a quarter and three quarters
    // of it, 63 and 189. They span 4 to 122 and 130 to 248, leaving 8 between them.
    Engine::GameObject& price = Kit::Place(face, "Price", {0, 36}, {SkinTileSize.x - 20, 44}, Kit::Anchor::bottom);
    PricePill(price, "BoxesPrice", {63, 22}, "sprites/icons/box");
    PricePill(price, "GoldPrice", {189, 22}, "sprites/icons/gold_bar");
    Kit::Icon(Kit::Place(face, "Selected", {-30, -30}, {40, 40}, Kit::Anchor::topRight), "sprites/icons/check");
    // Sits at the same place as Price; FillRow and NormalizeRow show one and hide the other.
    Kit::Label(Kit::Place(face, "Owned", {0, 36}, {SkinTileSize.x - 20, 40}, Kit::Anchor::bottom), "Owned",
               Kit::Type::Body, Kit::Palette::Cash, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    return tile;
}

/// A scroll list whose one row is a two-column grid of `cell`s; returns the grid.
Engine::GameObject& TileGrid(Engine::GameObject& panel, Engine::Vector2 listSize, float bottom, Engine::Vector2 cell) {
    // The position is the list's centre measured from the panel's bottom edge, hence half the
    // height on top of the inset.
    Engine::GameObject& content = Kit::ScrollList(panel, {0, bottom + listSize.y / 2}, listSize, 0,
                                                  Kit::ContentHeight::FitRows, Kit::Anchor::bottom);
    Engine::GameObject& grid =
        Kit::Place(content, "Grid", {listSize.x / 2, -cell.y / 2}, {listSize.x, cell.y}, Kit::Anchor::top);
    auto& layout = grid.AddComponent<Engine::GridLayoutGroup>();
    layout.cellSize(cell);
    // All the width left by two cells becomes the column gap, so the columns reach both edges: a
    // list 600 wide with cells of 272 gets 600 - 544 = 56. A list narrower than two cells would
    // make the gap negative.
    layout.spacing({listSize.x - 2 * cell.x, Gap});
    layout.constraint(Engine::GridConstraint::FixedColumnCount);
    layout.constraintCount(2);
    return grid;
}

} // namespace

SkinWindows BuildSkinWindows(Engine::GameObject& canvas, const SkinWindowsLayout& layout) {
    // Both templates are registered before the Template lookups further down ask for them by name.
    Engine::Resources::RegisterTemplate(std::string(PackTileTemplate), BuildPackTile());
    Engine::Resources::RegisterTemplate(std::string(SkinTileTemplate), BuildSkinTile());
    const float listWidth = layout.PanelSize.x - 2 * Inset;

    // The skins screen first: the pack list wakes it.
    Kit::Frame skinsFrame = Kit::WindowFrame(canvas, "Popup_Skin2", "Skins", layout.PanelCenter, layout.PanelSize);
    // The list fills what the heading and the bottom inset leave: a panel 1000 high gives 1000 -
    // 84 - 30 = 886.
    const Engine::Vector2 skinsListSize{listWidth, layout.PanelSize.y - ListTop - ListBottomInset};
    Engine::GameObject& skinGrid = TileGrid(skinsFrame.Panel, skinsListSize, ListBottomInset, SkinTileSize);
    Kit::RaiseCloseButton(skinsFrame);
    auto& skins = skinsFrame.Window.AddComponent<Popup_Skin2>();
    skins.Destination = &skinGrid;
    // One object is both the tiles' parent and the grid that gets resized. It has no size fitter,
    // so PreparePopup sets its height through GridHeight.
    skins.Viewport = &skinGrid;
    skins.Template = &Engine::Resources::Template(SkinTileTemplate);
    // Overrides the component's default with the real cell height; a different value would make
    // GridHeight too tall or cut off the last line.
    skins.LineHeight = SkinTileSize.y;
    skins.LineSpacing = Gap;

    Kit::Frame packsFrame = Kit::WindowFrame(canvas, "Popup_Skin1", "Sneakers", layout.PanelCenter, layout.PanelSize);
    // The picture's card is centred 84 + 95 = 179 below the panel's top and so ends at 274.
    Engine::GameObject& worn = Kit::Place(packsFrame.Panel, "Worn", {0, -(ListTop + WornHeight / 2)},
                                          {listWidth, WornHeight}, Kit::Anchor::top);
    Kit::Card(worn, Kit::Sprites::RowPanel);
    Engine::Image& wornPicture =
        Kit::Icon(Kit::Place(worn, "Sneaker", {0, 0}, {250, WornHeight - 20}, Kit::Anchor::center), {});
    const float packsBottom = ListBottomInset;
    // Takes the card and a gap off as well: a panel 1000 high leaves 680. The list then starts 290
    // below the top, which is 16 under the card.
    const Engine::Vector2 packsListSize{listWidth, layout.PanelSize.y - ListTop - WornHeight - Gap - ListBottomInset};
    Engine::GameObject& packGrid = TileGrid(packsFrame.Panel, packsListSize, packsBottom, PackTileSize);
    // The packs are built once and never change, so their grid simply takes the height they need.
    packGrid.AddComponent<Engine::ContentSizeFitter>().verticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    Kit::RaiseCloseButton(packsFrame);
    auto& packs = packsFrame.Window.AddComponent<Popup_Skin1>();
    packs.Destination = &packGrid;
    packs.Template = &Engine::Resources::Template(PackTileTemplate);
    // Popup_Skin1 wakes and opens this window, so the skins window has to be built before this
    // point.
    packs.Popup2 = &skinsFrame.Window;
    packs.Worn = &wornPicture;
    return SkinWindows{packsFrame.Window, packs, packsFrame.Close, skinsFrame.Window, skins, skinsFrame.Close};
}

} // namespace Quorlan::Tapstride::Skins
