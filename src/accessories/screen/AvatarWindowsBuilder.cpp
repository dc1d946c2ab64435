/*
 * Builds the avatar screen and its chooser from Kit pieces and wires the finished objects into the
 * two components that run them. The tile and choice templates are registered first, because each
 * component is then handed a pointer to one. The chooser is made before the avatar window, whose
 * component needs a pointer to it. Positions follow from the panel size and the constants below,
 * so changing one height also moves or resizes what depends on it. The components borrow what they
 * are given, and the wiring has to be finished before the avatar window first shows.
 */
#include "accessories/screen/AvatarWindowsBuilder.h"

#include <memory>
#include <string>

#include "accessories/screen/Popup_Avatar.h"
#include "accessories/screen/Popup_Avatar2.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Accessories {

namespace {

constexpr float Inset = Kit::Metrics::PanelInset;
// Both windows start their contents this far below the panel's top edge, and both list heights are
// what remains after it is taken off.
constexpr float ContentTop = 84;
constexpr float ListBottomInset = 30; // the panel's shadow and rounded corner
// Two tiles share a line and the gap between them is whatever width the pair leaves over, so a
// wider tile narrows the gap.
constexpr Engine::Vector2 TileSize{272, 140};
constexpr float TileGap = 10;
constexpr float ClothesHeading = 50;
constexpr float AccessoriesHeading = 44;
constexpr float WearingHeight = 250;
constexpr Engine::Vector2 SlotSize{100, 96};
constexpr Engine::Vector2 ChoiceSize{120, 120};

// The column count is fixed, so further children add rows. Callers pass a size one row high: the
// chooser adds a fitter to grow it, while the avatar's lists get their room from the heights set
// in Popup_Avatar::ReloadRows.
Engine::GameObject& Grid(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size,
                         Engine::Vector2 cell, Engine::Vector2 gap, int columns) {
    Engine::GameObject& grid = Kit::Place(parent, std::move(name), center, size, Kit::Anchor::top);
    auto& layout = grid.AddComponent<Engine::GridLayoutGroup>();
    layout.cellSize(cell);
    layout.spacing(gap);
    layout.constraint(Engine::GridConstraint::FixedColumnCount);
    layout.constraintCount(columns);
    return grid;
}

/// Child 0 the button; its child 0 the thumbnail, 1 Locked, 2 the price (0 gold icon, 1 box icon, 2 text),
/// 3 Selected, 4 the level (0 padlock, 1 text).
std::unique_ptr<Engine::GameObject> BuildItemTile() {
    // The child indices listed above follow the order of creation here, so a part inserted in the
    // middle would shift those after it.
    std::unique_ptr<Engine::GameObject> tile = Kit::ListRow("ItemTile", TileSize);
    Engine::GameObject& face = Kit::Fill(*tile, "Button");
    Kit::Card(face, Kit::Sprites::RowPanel, Kit::Taps::Stop);
    Kit::PressButton(face);
    // No sprite yet: FillShopRow sets the picture once the tile stands for an item.
    Kit::Icon(Kit::Place(face, "Thumbnail", {70, 0}, {104, 104}, Kit::Anchor::left), {});
    // A veil over the picture of an item that cannot be bought now: flat, in the tile's own colour, so that
    // it washes the picture out without drawing a second card inside the tile.
    Kit::Picture(Kit::Place(face, "Locked", {70, 0}, {120, 120}, Kit::Anchor::left), {})
        .color(Kit::Hex(0xF3F5F9, 0.65f));
    Engine::GameObject& price = Kit::Place(face, "Price", {-70, 24}, {124, 40}, Kit::Anchor::right);
    Kit::Card(price, "sprites/ui/price_pill");
    // Both currency icons take the same spot because at most one is shown: FillShopRow turns on
    // the one the item is priced in, or neither when it is owned. The icon spans x 8 to 36 and the
    // amount 42 to 118, so they don't overlap in the 124 wide pill.
    Kit::Icon(Kit::Place(price, "GoldImage", {22, 20}, {28, 28}), "sprites/icons/gold_bar");
    Kit::Icon(Kit::Place(price, "BoxesImage", {22, 20}, {28, 28}), "sprites/icons/box");
    Kit::Label(Kit::Place(price, "Count", {80, 20}, {76, 34}), "0", Kit::Type::Body, Kit::Palette::TextOnDark,
               Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Kit::Icon(Kit::Place(face, "Selected", {-24, -24}, {32, 32}, Kit::Anchor::topRight), "sprites/icons/check");
    // Sits below the price on the right-hand side. FillShopRow hides the padlock once the level is
    // reached but keeps the level text until the item is owned.
    Engine::GameObject& level = Kit::Place(face, "LevelGroup", {-70, -26}, {124, 34}, Kit::Anchor::right);
    Kit::Icon(Kit::Place(level, "Padlock", {14, 17}, {24, 24}), "sprites/icons/lock");
    Kit::Label(Kit::Place(level, "Level", {72, 17}, {88, 32}), "", Kit::Type::Detail, Kit::Palette::TextMuted,
               Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    return tile;
}

/// Child 0 the button; its child 0 the picture, 1 the card's rim, 2 the worn marker.
std::unique_ptr<Engine::GameObject> BuildChoice() {
    // A bare template: PreparePopup gives each copy its name, picture, worn marker and listener.
    std::unique_ptr<Engine::GameObject> choice = Kit::ListRow("Choice", ChoiceSize);
    Engine::GameObject& face = Kit::Fill(*choice, "Button");
    Kit::Card(face, Kit::Sprites::RowPanel, Kit::Taps::Stop);
    Kit::PressButton(face);
    Kit::Icon(Kit::Place(face, "Picture", {0, 0}, {92, 92}, Kit::Anchor::center), {});
    // Gets no sprite here, but it holds child index 1; without it the worn marker would move up
    // from index 2.
    Kit::Fill(face, "Rim");
    Kit::Icon(Kit::Place(face, "Selected", {-18, -18}, {30, 30}, Kit::Anchor::topRight), "sprites/icons/check");
    return choice;
}

/// A card that opens the chooser: a "+" while it holds nothing, the item's picture once it does.
Engine::Button& WearButton(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size,
                           Engine::Image*& picture) {
    // The button is returned and the picture handed out through the reference, since the caller
    // wires the two into separate fields.
    Engine::GameObject& card = Kit::Place(parent, std::move(name), center, size);
    Kit::Card(card, Kit::Sprites::Panel, Kit::Taps::Stop);
    Engine::Button& button = Kit::PressButton(card);
    Kit::Label(Kit::Place(card, "Empty", {0, 0}, size, Kit::Anchor::center), "+", Kit::Type::Symbol,
               Kit::Palette::Disabled, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    // The picture is 16 smaller than the card both ways, a margin of 8 on each side: 148 x 148 on
    // the clothes card, 84 x 80 on a slot.
    picture = &Kit::Icon(Kit::Place(card, "Thumbnail", {0, 0}, size - Engine::Vector2{16, 16}, Kit::Anchor::center), {});
    return button;
}

} // namespace

AvatarWindows BuildAvatarWindows(Engine::GameObject& canvas, const AvatarWindowsLayout& layout) {
    // Has to come before the Template lookups further down, which ask for these same names.
    Engine::Resources::RegisterTemplate(std::string(ItemTileTemplate), BuildItemTile());
    Engine::Resources::RegisterTemplate(std::string(ChoiceTemplate), BuildChoice());
    const float width = layout.PanelSize.x - 2 * Inset;

    // The chooser: a smaller panel over the avatar, four choices to a line.
    const Engine::Vector2 chooserSize{layout.PanelSize.x, 440};
    Kit::Frame chooserFrame = Kit::WindowFrame(canvas, "Popup_Avatar2", "Wear", layout.PanelCenter, chooserSize);
    constexpr Engine::Vector2 takeOffSize{220, 60};
    // The list gets what the fixed parts leave: 440 - 84 - 30 - 60 - 12 = 254, the 12 being the
    // space between the list and the Take off button.
    const Engine::Vector2 choicesSize{width, chooserSize.y - ContentTop - ListBottomInset - takeOffSize.y - 12};
    Engine::GameObject& choicesContent = Kit::ScrollList(chooserFrame.Panel, {0, -(ContentTop + choicesSize.y / 2)},
                                                         choicesSize, 0, Kit::ContentHeight::FitRows, Kit::Anchor::top);
    // Four choices leave three gaps, which share the spare width so that the outer choices touch
    // both edges. A width of 540 would give (540 - 480) / 3 = 20. The panel has to leave at least
    // 480 or the gap turns negative.
    const float choiceGap = (width - 4 * ChoiceSize.x) / 3;
    Engine::GameObject& choices = Grid(choicesContent, "Grid", {width / 2, -ChoiceSize.y / 2}, {width, ChoiceSize.y},
                                       ChoiceSize, {choiceGap, 14}, 4);
    // Lets the grid grow with its rows, which the scrolled content is then fitted to. Nine choices
    // make three rows, 3 x 120 + 2 x 14 = 388, more than the 254 in view, so the list scrolls.
    choices.AddComponent<Engine::ContentSizeFitter>().verticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    // Centred on the same point as the list, since PreparePopup shows it only when there are no
    // choices to cover.
    Engine::GameObject& empty = Kit::Place(chooserFrame.Panel, "Empty", {0, -(ContentTop + choicesSize.y / 2)},
                                           {width - 40, 120}, Kit::Anchor::top);
    Kit::Label(empty, "Nothing to wear here yet: buy items on the avatar screen.", Kit::Type::Body,
               Kit::Palette::TextMuted);
    // Spans 30 to 90 above the panel's bottom edge, while the list ends at 102.
    Engine::GameObject& takeOffObject =
        Kit::Place(chooserFrame.Panel, "TakeOff", {0, 30 + takeOffSize.y / 2}, takeOffSize, Kit::Anchor::bottom);
    Engine::Button& takeOff = Kit::SecondaryButton(takeOffObject);
    Kit::Label(Kit::Place(takeOffObject, "Label", {0, -27}, {takeOffSize.x, 54}, Kit::Anchor::top), "Take off",
               Kit::Type::Body, Kit::Palette::Navy, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Kit::RaiseCloseButton(chooserFrame);
    auto& chooser = chooserFrame.Window.AddComponent<Popup_Avatar2>();
    chooser.Empty = &empty;
    chooser.TakeOff = &takeOff;
    chooser.Template = &Engine::Resources::Template(ChoiceTemplate);
    chooser.Destination = &choices;

    Kit::Frame frame = Kit::WindowFrame(canvas, "Popup_Avatar", "Avatar", layout.PanelCenter, layout.PanelSize);
    Engine::GameObject& wearing = Kit::Place(frame.Panel, "Wearing", {0, -(ContentTop + WearingHeight / 2)},
                                             {width, WearingHeight}, Kit::Anchor::top);
    Kit::Card(wearing, Kit::Sprites::RowPanel);
    Kit::Label(Kit::Place(wearing, "ClothesCaption", {94, WearingHeight - 22}, {160, 30}), "Clothes", Kit::Type::Small,
               Kit::Palette::TextMuted, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Engine::Image* clothesPicture = nullptr;
    Engine::Button& clothesButton = WearButton(wearing, "ClothesButton", {94, 112}, {164, 164}, clothesPicture);
    Kit::Label(Kit::Place(wearing, "SlotsCaption", {376, WearingHeight - 22}, {240, 30}), "Accessories",
               Kit::Type::Small, Kit::Palette::TextMuted, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    // The window is still hidden, so Awake has not run and the fields can be filled from here to
    // the end of the function. Awake throws if it finds a list or the tile template missing.
    auto& screen = frame.Window.AddComponent<Popup_Avatar>();
    // Slots 0 and 1 form the upper line at x 316 and 436, slots 2 and 3 the lower line at the same
    // x. The caption above is centred at 376, midway between them. Objects are named from 1, but
    // the index used by the screen starts at 0.
    for (std::size_t slot = 0; slot < Popup_Avatar::SlotCount; ++slot) {
        // Two lines of two, to the right of the clothes.
        const Engine::Vector2 center{316 + static_cast<float>(slot % 2) * 120, slot < 2 ? 166.0f : 60.0f};
        Engine::Image* picture = nullptr;
        Engine::Button& button = WearButton(wearing, "Slot" + std::to_string(slot + 1), center, SlotSize, picture);
        screen.buttons[slot].click = &button;
        screen.buttons[slot].Thumbnail = picture;
    }
    Engine::Text& bonus = Kit::Label(
        Kit::Place(frame.Panel, "BonusValue", {0, -(ContentTop + WearingHeight + 24)}, {width, 36}, Kit::Anchor::top),
        "Income Multiplier: 0%", Kit::Type::Body, Kit::Palette::Cash, Engine::TextAnchor::MiddleCenter,
        Kit::Weight::Bold);

    // The multiplier text takes 340 to 376 below the panel's top, so the list starts at 84 + 250 +
    // 52 = 386. On the default 720 panel that leaves 720 - 386 - 30 = 304 for it.
    const float listTop = ContentTop + WearingHeight + 52;
    const Engine::Vector2 listSize{width, layout.PanelSize.y - listTop - ListBottomInset};
    Engine::GameObject& content = Kit::ScrollList(frame.Panel, {0, ListBottomInset + listSize.y / 2}, listSize, 0,
                                                  Kit::ContentHeight::SetByCaller, Kit::Anchor::bottom);
    // Pushes the two columns to the list's edges. The panel must be at least two tiles plus both
    // insets wide, or the columns overlap.
    const Engine::Vector2 cellGap{width - 2 * TileSize.x, TileGap};
    // This height covers the heading alone; ReloadRows replaces it with the heading plus the lines
    // of tiles.
    Engine::GameObject& clothesArea = Kit::Place(content, "Clothes", {width / 2, 0}, {width, ClothesHeading});
    Kit::Label(Kit::Place(clothesArea, "Heading", {0, -ClothesHeading / 2}, {width, ClothesHeading}, Kit::Anchor::top),
               "Clothes", Kit::Type::Body, Kit::Palette::TextOnLight, Engine::TextAnchor::MiddleLeft,
               Kit::Weight::Bold);
    // The centre lies 50 + 70 = 120 down, which puts the first row's top edge right under the
    // heading.
    Engine::GameObject& clothesGrid =
        Grid(clothesArea, "Grid", {0, -(ClothesHeading + TileSize.y / 2)}, {width, TileSize.y}, TileSize, cellGap, 2);
    Engine::GameObject& heading =
        Kit::Place(content, "AccessoriesHeading", {width / 2, 0}, {width, AccessoriesHeading});
    Kit::Label(heading, "Accessories", Kit::Type::Body, Kit::Palette::TextOnLight, Engine::TextAnchor::MiddleLeft,
               Kit::Weight::Bold);
    Engine::GameObject& accessoriesArea = Kit::Place(content, "Accessories", {width / 2, 0}, {width, TileSize.y});
    Engine::GameObject& accessoriesGrid =
        Grid(accessoriesArea, "Grid", {0, -TileSize.y / 2}, {width, TileSize.y}, TileSize, cellGap, 2);
    Kit::RaiseCloseButton(frame);

    screen.DestinationClothes = &clothesGrid;
    screen.DestinationAccessories = &accessoriesGrid;
    screen.Scrollview = &content;
    screen.ScrollviewClothes = &clothesArea;
    screen.ScrollviewAccessories = &accessoriesArea;
    screen.BonusValue = &bonus;
    screen.ClothesButton = &clothesButton;
    screen.ClothesThumbnail = clothesPicture;
    screen.Avatar2 = &chooser;
    screen.Template = &Engine::Resources::Template(ItemTileTemplate);
    // Each line counts its gap too, 140 + 10 = 150, so ListHeight can simply multiply by the
    // number of lines.
    screen.LineHeight = TileSize.y + TileGap;
    screen.ClothesHeading = ClothesHeading;
    // The accessories' heading is a child of the content, outside both areas, so its height is
    // added on its own when the content is sized.
    screen.SectionGaps = AccessoriesHeading;
    return AvatarWindows{frame.Window, screen, frame.Close, chooserFrame.Window, chooser, chooserFrame.Close};
}

} // namespace Quorlan::Tapstride::Accessories
