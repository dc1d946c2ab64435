#include "shop/screen/ShopWindowBuilder.h"

#include <memory>
#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/screen/Popup_Shop.h"
#include "shop/screen/ScreenWidgets.h"

namespace Quorlan::Tapstride::Shop {

namespace {

using W = ScreenWidgets;

constexpr float Inset = 16;
constexpr float ListTop = 84;
constexpr float ListBottomInset = 30; // the panel's shadow and rounded corner
constexpr Engine::Vector2 MultiplierSize{112, 56};
constexpr Engine::Vector2 FlyingBoxSize{48, 48};

/// The row: child 0 the thumbnail's card, 1 Thumbnail, 2 Name_Text, 3 Description, 4 BuyButton (0 price,
/// 1 Box with the Fillbar, 2 Count), 5 the five pips.
std::unique_ptr<Engine::GameObject> BuildRowTemplate(float width, float height) {
    auto row = std::make_unique<Engine::GameObject>("UpgradeRow");
    row->rectTransform().anchorMin({0, 1});
    row->rectTransform().anchorMax({0, 1});
    row->rectTransform().pivot({0, 1});
    row->rectTransform().sizeDelta({width, height});
    W::SlicedImage(*row, "sprites/ui/row_panel");

    const float thumbTop = (height - 100) / 2;
    W::SlicedImage(W::Place(*row, "ThumbnailCard", {10, thumbTop}, {100, 100}), "sprites/ui/panel")
        .raycastTarget(false);
    W::SimpleImage(W::Place(*row, "Thumbnail", {20, thumbTop + 8}, {80, 80}), "sprites/upgrades/lace_stand");

    const float textLeft = 122;
    const float buttonWidth = 196;
    const float textWidth = width - textLeft - buttonWidth - 18;
    W::Label(W::Place(*row, "Name", {textLeft, 12}, {textWidth, 34}), "", W::BodySize, W::TextOnLight,
             Engine::TextAnchor::MiddleLeft, true);
    W::Label(W::Place(*row, "Income", {textLeft, 46}, {textWidth, 30}), "", 20, W::CashGreen,
             Engine::TextAnchor::MiddleLeft, true);

    Engine::GameObject& buy = W::Place(*row, "BuyButton", {width - buttonWidth - 10, 10}, {buttonWidth, height - 20});
    W::PrimaryButton(buy);
    W::Label(W::Place(buy, "Price", {10, 6}, {buttonWidth - 20, 40}), "", 26, W::TextOnDark,
             Engine::TextAnchor::MiddleCenter, true);
    Engine::GameObject& progress = W::Place(buy, "Box", {16, 54}, {124, 18});
    W::SlicedImage(progress, "sprites/ui/progress_bg_dark").raycastTarget(false);
    // The flying box starts from the bar's middle.
    progress.rectTransform().pivot({0.5f, 0.5f});
    progress.rectTransform().anchoredPosition({16 + 62, -(54 + 9)});
    W::FillBar(W::Fill(progress, "Fillbar"), "sprites/ui/progress_fill_cash");
    W::Label(W::Place(buy, "Count", {144, 46}, {buttonWidth - 150, 34}), "", 20, W::TextOnDark,
             Engine::TextAnchor::MiddleCenter, true);

    Engine::GameObject& pips = W::Place(*row, "Research", {textLeft, 82}, {5 * 24, 24});
    Engine::Image& slots = W::SimpleImage(pips, "sprites/ui/pip_empty");
    slots.preserveAspect(false);
    slots.type(Engine::Image::Type::Tiled);
    for (int i = 0; i < 5; ++i)
        W::SimpleImage(W::Place(pips, "Pip" + std::to_string(i), {24.0f * static_cast<float>(i), 0}, {24, 24}),
                       "sprites/ui/pip_full");
    return row;
}

std::unique_ptr<Engine::GameObject> BuildBoxTemplate() {
    auto box = std::make_unique<Engine::GameObject>("FlyingBox");
    Engine::RectTransform& rect = box->rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({0, 0});
    rect.pivot({0.5f, 0.5f});
    rect.sizeDelta(FlyingBoxSize);
    W::SimpleImage(*box, "sprites/icons/box");
    return box;
}

} // namespace

ShopWindow BuildShopWindow(Engine::GameObject& canvas, const ShopWindowLayout& layout) {
    const float rowWidth = layout.PanelSize.x - 2 * Inset;
    Engine::Resources::RegisterTemplate(std::string(RowTemplateName), BuildRowTemplate(rowWidth, layout.RowHeight));
    Engine::Resources::RegisterTemplate(std::string(BoxTemplateName), BuildBoxTemplate());

    W::Frame frame = W::WindowFrame(canvas, "Popup_Shop", "Shop", layout.PanelCenter, layout.PanelSize);
    Engine::GameObject& content = W::ScrollList(
        frame.Panel, {Inset, ListTop}, {layout.PanelSize.x - 2 * Inset, layout.PanelSize.y - ListTop - ListBottomInset},
        layout.RowSpacing, true);

    Engine::GameObject& selector = W::Place(frame.Panel, "Multiplier", {20, 14}, MultiplierSize);
    Engine::Button& multiplier = W::SecondaryButton(selector);
    Engine::Text& label = W::Label(W::Place(selector, "Label", {0, 0}, {MultiplierSize.x, MultiplierSize.y - 6}), "1x",
                                   W::BodySize, W::Navy, Engine::TextAnchor::MiddleCenter, true);
    W::PlaceCloseButton(frame);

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
