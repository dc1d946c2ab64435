/*
 * Builds the shop window out of kit parts and sizes them all from the layout. The row and flying
 * box templates are registered first, then the frame, the list and the multiplier button are
 * placed, and last the screen component receives pointers to them. Positions name a part's centre
 * relative to its anchor, with y growing upwards, so offsets down from a top edge are negative.
 * The order in which row parts are added is a contract with ShopElement::From, which finds them by
 * index.
 */
#include "shop/screen/ShopWindowBuilder.h"

#include <memory>
#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/screen/Popup_Shop.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Shop {

namespace {

constexpr float Inset = Kit::Metrics::PanelInset;
// The list fills the panel between this and the bottom inset: a panel 720 high leaves 720 - 84 -
// 30 = 606.
constexpr float ListTop = 84;
constexpr float ListBottomInset = 30; // the panel's shadow and rounded corner
constexpr Engine::Vector2 MultiplierSize{112, 56};
constexpr Engine::Vector2 FlyingBoxSize{48, 48};

/// The row: child 0 the thumbnail's card, 1 Thumbnail, 2 Name_Text, 3 Description, 4 BuyButton (0 price,
/// 1 Box with the Fillbar, 2 Count), 5 the five pips.
std::unique_ptr<Engine::GameObject> BuildRowTemplate(float width, float height) {
    std::unique_ptr<Engine::GameObject> row = Kit::ListRow("UpgradeRow", {width, height});
    Kit::Card(*row, Kit::Sprites::RowPanel, Kit::Taps::Stop);

    // The thumbnail sits on its card at the row's left, both centred on the row's height.
    Kit::Card(Kit::Place(*row, "ThumbnailCard", {60, 0}, {100, 100}, Kit::Anchor::left), Kit::Sprites::Panel);
    Kit::Icon(Kit::Place(*row, "Thumbnail", {60, 2}, {80, 80}, Kit::Anchor::left), "sprites/upgrades/lace_stand");

    // The texts run from the card to the buy button, from the row's top down.
    const float textLeft = 122;
    const float buttonWidth = 196;
    // The 18 is the button's margin of 10 at the row's right edge plus a gap of 8 before the
    // button. A row 560 wide gives texts of 560 - 122 - 196 - 18 = 224, centred at 122 + 112 =
    // 234.
    const float textWidth = width - textLeft - buttonWidth - 18;
    const float textCenter = textLeft + textWidth / 2;
    Kit::Label(Kit::Place(*row, "Name", {textCenter, -29}, {textWidth, 34}, Kit::Anchor::topLeft), "", Kit::Type::Body,
               Kit::Palette::TextOnLight, Engine::TextAnchor::MiddleLeft, Kit::Weight::Bold);
    Kit::Label(Kit::Place(*row, "Income", {textCenter, -61}, {textWidth, 30}, Kit::Anchor::topLeft), "",
               Kit::Type::Detail, Kit::Palette::Cash, Engine::TextAnchor::MiddleLeft, Kit::Weight::Bold);

    Engine::GameObject& buy =
        Kit::Place(*row, "BuyButton", {-(10 + buttonWidth / 2), 0}, {buttonWidth, height - 20}, Kit::Anchor::right);
    Kit::PrimaryButton(buy);
    Kit::Label(Kit::Place(buy, "Price", {0, -26}, {buttonWidth - 20, 40}, Kit::Anchor::top), "", Kit::Type::Number,
               Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    // The flying box starts from this bar's centre.
    Kit::ProgressBar(buy, "Box", {78, -63}, {124, 18}, Kit::Sprites::TrackOnDark, Kit::Sprites::FillCash,
                     Kit::Anchor::topLeft);
    // The bar is centred at 78 and 124 wide, so it ends at 140. The count starts at 144 and takes
    // 196 - 150 = 46, up to 190, which leaves 6 to the button's edge.
    Kit::Label(
        Kit::Place(buy, "Count", {144 + (buttonWidth - 150) / 2, -63}, {buttonWidth - 150, 34}, Kit::Anchor::topLeft),
        "", Kit::Type::Detail, Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);

    constexpr float pip = 24;
    // The strip is 120 wide and starts at the texts' left edge, so its centre is 122 + 60 = 182
    // across and 82 + 12 = 94 down.
    Engine::GameObject& pips =
        Kit::Place(*row, "Research", {textLeft + 5 * pip / 2, -(82 + pip / 2)}, {5 * pip, pip}, Kit::Anchor::topLeft);
    // The empty pips are one tiled picture on the holder itself. That leaves the full pips as its
    // only children here, so child i is pip i.
    Kit::Picture(pips, "sprites/ui/pip_empty").type(Engine::Image::Type::Tiled);
    // Pip centres lie at 24 * i + 12: 12 for the first, 108 for the last.
    for (int i = 0; i < 5; ++i)
        Kit::Icon(
            Kit::Place(pips, "Pip" + std::to_string(i), {pip * static_cast<float>(i) + pip / 2, pip / 2}, {pip, pip}),
            "sprites/ui/pip_full");
    return row;
}

std::unique_ptr<Engine::GameObject> BuildBoxTemplate() {
    std::unique_ptr<Engine::GameObject> box = Kit::Loose("FlyingBox", FlyingBoxSize);
    Kit::Icon(*box, "sprites/icons/box");
    return box;
}

} // namespace

ShopWindow BuildShopWindow(Engine::GameObject& canvas, const ShopWindowLayout& layout) {
    const float rowWidth = layout.PanelSize.x - 2 * Inset;
    // Both templates must be registered before the lookups by name further down. The row depends
    // on the layout, so it is built anew for each window.
    Engine::Resources::RegisterTemplate(std::string(RowTemplateName), BuildRowTemplate(rowWidth, layout.RowHeight));
    Engine::Resources::RegisterTemplate(std::string(BoxTemplateName), BuildBoxTemplate());

    Kit::Frame frame = Kit::WindowFrame(canvas, "Popup_Shop", "Shop", layout.PanelCenter, layout.PanelSize);
    const Engine::Vector2 listSize{rowWidth, layout.PanelSize.y - ListTop - ListBottomInset};
    // The list hangs from the panel's bottom edge; with the default layout its centre is 30 + 606
    // / 2 = 333 above it.
    Engine::GameObject& content = Kit::ScrollList(frame.Panel, {0, ListBottomInset + listSize.y / 2}, listSize,
                                                  layout.RowSpacing, Kit::ContentHeight::FitRows, Kit::Anchor::bottom);

    // The button covers 14 to 70 below the panel's top, which keeps it above the list's start at
    // 84.
    Engine::GameObject& selector =
        Kit::Place(frame.Panel, "Multiplier", {20 + MultiplierSize.x / 2, -(14 + MultiplierSize.y / 2)}, MultiplierSize,
                   Kit::Anchor::topLeft);
    Engine::Button& multiplier = Kit::SecondaryButton(selector);
    // The label keeps clear of the button's shadow at its bottom.
    const Engine::Vector2 labelSize{MultiplierSize.x, MultiplierSize.y - 6};
    Engine::Text& label =
        Kit::Label(Kit::Place(selector, "Label", {0, -labelSize.y / 2}, labelSize, Kit::Anchor::top), "1x",
                   Kit::Type::Body, Kit::Palette::Navy, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Kit::RaiseCloseButton(frame);

    // The window is still hidden here, so these fields are in place before its first showing
    // builds the rows from them.
    auto& screen = frame.Window.AddComponent<Popup_Shop>();
    screen.RowTemplate = &Engine::Resources::Template(RowTemplateName);
    screen.Effect = &Engine::Resources::Template(BoxTemplateName);
    screen.Destination = &content;
    screen.Multiplier = &multiplier;
    screen.MultiplierText = &label;
    screen.BoxDestination = layout.BoxDestination;
    return ShopWindow{frame.Window, screen, frame.Close};
}

} // namespace Quorlan::Tapstride::Shop
