/*
 * Assembles UI objects by adding a child, setting its rectangle and attaching configured
 * components. Place and Fill handle geometry, the image and label helpers handle looks, and
 * PressableButton joins a picture, a button and its disabled sprite. ScrollList and WindowFrame
 * combine these into larger pieces and return the parts a caller goes on to fill. The helpers keep
 * no state of their own; what they build hangs under the parent or object passed in. A window's
 * content goes in between WindowFrame and PlaceCloseButton.
 */
#include "shop/screen/ScreenWidgets.h"

#include "engine/anim/Animator.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "shop/screen/ButtonSpriteSwap.h"
#include "ui/helpers/ButtonRescaler.h"
#include "ui/helpers/PopupEffect.h"

namespace Quorlan::Tapstride::Shop {

namespace {

constexpr std::string_view PanelSprite = "sprites/ui/panel";
constexpr std::string_view DisabledSprite = "sprites/ui/button_disabled";
constexpr std::string_view PrimarySprite = "sprites/ui/button_primary";
constexpr std::string_view SecondarySprite = "sprites/ui/button_secondary";
constexpr std::string_view CloseSprite = "sprites/ui/button_close";
constexpr std::string_view BoldFont = "RobotoSlab-Bold";
constexpr Engine::Vector2 CloseSize{56, 60};
constexpr float TitleBand = 72;

/// Every button wears the disabled grey while it cannot be used.
Engine::Button& PressableButton(Engine::GameObject& object, std::string_view sprite) {
    // The picture comes first because the button needs it as its target graphic and the swap takes
    // its normal sprite from it.
    Engine::Image& face = ScreenWidgets::SlicedImage(object, sprite);
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.targetGraphic(&face);
    Engine::ColorBlock colors = button.colors();
    // The disabled look comes from the grey picture, not from a tint over the orange one.
    colors.disabledColor = Engine::Color::white();
    button.colors(colors);
    object.AddComponent<Lacemend::Helpers::UI::ButtonRescaler>();
    auto& swap = object.AddComponent<ButtonSpriteSwap>();
    swap.Normal = face.sprite();
    swap.Disabled = Engine::Resources::LoadSprite(DisabledSprite);
    return button;
}

} // namespace

// Anchors and pivot all sit on the parent's top-left corner, so `size` is the child's real size
// and does not follow the parent's. The engine's y grows upwards, hence the sign change: a
// `topLeft` of {80, 14} becomes an anchored position of {80, -14}.
Engine::GameObject& ScreenWidgets::Place(Engine::GameObject& parent, std::string name, Engine::Vector2 topLeft,
                                         Engine::Vector2 size) {
    Engine::GameObject& child = parent.AddChild(std::move(name));
    Engine::RectTransform& rect = child.rectTransform();
    rect.anchorMin({0, 1});
    rect.anchorMax({0, 1});
    rect.pivot({0, 1});
    rect.anchoredPosition({topLeft.x, -topLeft.y});
    rect.sizeDelta(size);
    return child;
}

// Anchored to all four corners, so the child resizes with its parent. In a parent of 1000 by 800,
// insets of left 10, top 20, right 30 and bottom 40 give offsets {10, 40} and {-30, -20}, and a
// child of 960 by 740.
Engine::GameObject& ScreenWidgets::Fill(Engine::GameObject& parent, std::string name, float left, float top,
                                        float right, float bottom) {
    Engine::GameObject& child = parent.AddChild(std::move(name));
    Engine::RectTransform& rect = child.rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({1, 1});
    rect.pivot({0.5f, 0.5f});
    rect.offsetMin({left, bottom});
    rect.offsetMax({-right, -top});
    return child;
}

// Leaves raycastTarget alone, unlike the other picture helpers, because button faces are made here
// and have to receive taps.
Engine::Image& ScreenWidgets::SlicedImage(Engine::GameObject& object, std::string_view sprite, Engine::Color color) {
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.sprite(Engine::Resources::LoadSprite(sprite));
    image.type(Engine::Image::Type::Sliced);
    image.color(color);
    return image;
}

Engine::Image& ScreenWidgets::SimpleImage(Engine::GameObject& object, std::string_view sprite) {
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.sprite(Engine::Resources::LoadSprite(sprite));
    image.preserveAspect(true);
    // Decoration only: a picture laid over a button must not take the button's taps.
    image.raycastTarget(false);
    return image;
}

Engine::Image& ScreenWidgets::FillBar(Engine::GameObject& object, std::string_view sprite) {
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.sprite(Engine::Resources::LoadSprite(sprite));
    image.type(Engine::Image::Type::Filled);
    image.fillMethod(Engine::FillMethod::Horizontal);
    // Passed as a plain number, so the enum used here has to belong to the fill method set above.
    image.fillOrigin(static_cast<int>(Engine::OriginHorizontal::Left));
    // Starts empty; the caller sets the amount, as the shop rows do with their threshold progress.
    image.fillAmount(0);
    image.raycastTarget(false);
    return image;
}

Engine::Text& ScreenWidgets::Label(Engine::GameObject& object, std::string_view text, int size, Engine::Color color,
                                   Engine::TextAnchor alignment, bool bold) {
    Engine::Text& label = object.AddComponent<Engine::Text>();
    label.font(Engine::Resources::LoadFont(bold ? BoldFont : Engine::Text::DefaultFont));
    label.text(std::string(text));
    label.fontSize(size);
    label.color(color);
    label.alignment(alignment);
    label.horizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    // Numbers grow without bound; they shrink rather than leave their box.
    label.resizeTextForBestFit(true);
    label.resizeTextMaxSize(size);
    // Whole-number arithmetic, multiplied first since 3 / 5 alone would be 0. Size 36 may shrink
    // to 21, 24 to 14 and 18 to 10.
    label.resizeTextMinSize(size * 3 / 5);
    label.raycastTarget(false);
    return label;
}

Engine::Button& ScreenWidgets::PrimaryButton(Engine::GameObject& object) {
    return PressableButton(object, PrimarySprite);
}

Engine::Button& ScreenWidgets::SecondaryButton(Engine::GameObject& object) {
    return PressableButton(object, SecondarySprite);
}

Engine::GameObject& ScreenWidgets::ScrollList(Engine::GameObject& parent, Engine::Vector2 topLeft, Engine::Vector2 size,
                                              float spacing, bool fitContent) {
    Engine::GameObject& list = Place(parent, "List", topLeft, size);
    // Invisible, but it catches drags in the gaps between rows.
    list.AddComponent<Engine::Image>().color(Engine::Color::clear());
    // Clips the rows that scroll beyond the list's own rectangle.
    list.AddComponent<Engine::RectMask2D>();
    auto& scroll = list.AddComponent<Engine::ScrollRect>();
    scroll.horizontal(false);
    scroll.movementType(Engine::ScrollRect::MovementType::Elastic);

    Engine::GameObject& content = list.AddChild("Content");
    Engine::RectTransform& rect = content.rectTransform();
    // Spans the list's width and hangs from its top edge. With the pivot at the top too, added
    // height extends downwards and the first row stays put. The height is 0 until the fitter or
    // the caller sets it.
    rect.anchorMin({0, 1});
    rect.anchorMax({1, 1});
    rect.pivot({0.5f, 1});
    rect.anchoredPosition({0, 0});
    rect.sizeDelta({0, 0});
    auto& column = content.AddComponent<Engine::VerticalLayoutGroup>();
    column.spacing(spacing);
    // The column only positions its rows and never resizes them, so each row must arrive with its
    // own width and height.
    column.childControlWidth(false);
    column.childControlHeight(false);
    column.childForceExpandWidth(false);
    column.childForceExpandHeight(false);
    if (fitContent)
        content.AddComponent<Engine::ContentSizeFitter>().verticalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.content(&rect);
    return content;
}

ScreenWidgets::Frame ScreenWidgets::WindowFrame(Engine::GameObject& canvas, std::string name, std::string_view title,
                                                Engine::Vector2 center, Engine::Vector2 size) {
    Engine::GameObject& window = Fill(canvas, std::move(name));
    // Built hidden: a window's components wake on its first showing, when the account they need exists.
    window.SetActive(false);

    // Added before the panel, so it is drawn behind it.
    Engine::GameObject& scrim = Fill(window, "Scrim");
    Engine::Image& shade = scrim.AddComponent<Engine::Image>();
    shade.color(Scrim);
    // Not a target here: the scene that puts the window on its stack decides what a tap beside the panel does.
    shade.raycastTarget(false);

    Engine::GameObject& panel = window.AddChild("Panel");
    Engine::RectTransform& rect = panel.rectTransform();
    // Unlike Place, this anchors to the canvas's bottom-left corner, so `center` counts upwards.
    // On a canvas of 1080 by 1920, {540, 960} is the middle.
    rect.anchorMin({0, 0});
    rect.anchorMax({0, 0});
    rect.pivot({0.5f, 0.5f});
    rect.anchoredPosition(center);
    rect.sizeDelta(size);
    SlicedImage(panel, PanelSprite);
    panel.AddComponent<Engine::CanvasGroup>();
    panel.AddComponent<Engine::Animator>();
    panel.AddComponent<PopupEffect>();

    // In a panel 600 wide the title runs from x 80 to 520 and from y 14 to 66, inside the 72 of
    // TitleBand. The close button below starts at x 534, so the two do not overlap.
    Engine::GameObject& heading = Place(panel, "Title", {80, 14}, {size.x - 160, TitleBand - 20});
    Label(heading, title, TitleSize, TextOnLight, Engine::TextAnchor::MiddleCenter, true);

    Engine::GameObject& close = Place(panel, "Close", {size.x - CloseSize.x - 10, 8}, CloseSize);
    // Built without PressableButton: the cross is not sliced and has no disabled picture to swap
    // to.
    Engine::Image& cross = close.AddComponent<Engine::Image>();
    cross.sprite(Engine::Resources::LoadSprite(CloseSprite));
    Engine::Button& button = close.AddComponent<Engine::Button>();
    button.targetGraphic(&cross);
    close.AddComponent<Lacemend::Helpers::UI::ButtonRescaler>();
    // The frame holds references, so it must not be used after the window is destroyed.
    return Frame{window, panel, button};
}

// WindowFrame adds the button before the caller's content, which would otherwise be drawn over it.
// Anything added to the panel after this call lands in front again, so call it last.
void ScreenWidgets::PlaceCloseButton(const Frame& frame) {
    frame.Close.gameObject().SetAsLastSibling();
}

} // namespace Quorlan::Tapstride::Shop
