/*
 * Builds a fixed 640 x 960 screen of filled images, a sliced panel with wrapped text and a
 * captioned button. The scene and its canvas are made first; PlaceChild then puts widgets at plain
 * canvas coordinates, and Filled and Label add the image and text components. Positions, sizes,
 * colours and fill amounts all show up in the rendered picture, so changing one means renewing the
 * reference image.
 */
#include "WidgetGalleryScene.h"

#include "Placement.h"
#include "engine/res/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorlan::Tapstride::App::Testing {
namespace {

using Engine::Color;
using Engine::FillMethod;
using Engine::GameObject;
using Engine::Vector2;

// Images keep raw pointers to their sprites, so these live for the whole process.
const Engine::Sprite Panel{"sprites/panel.svg", 96, 96, {24, 24, 24, 24}, false};
// The dial and the bar have empty braces where the panel has its four 24s, since they are drawn
// Filled rather than Sliced.
const Engine::Sprite Dial{"sprites/dial.svg", 128, 128, {}, false};
const Engine::Sprite Bar{"sprites/bar.svg", 256, 32, {}, false};

// Adds one Filled image. `origin` is a plain int because each fill method has its own origin enum,
// so the caller must cast from the enum that belongs to `method`.
void Filled(GameObject& canvas, const char* name, Vector2 centre, const Engine::Sprite& sprite, Vector2 size,
            FillMethod method, int origin, float amount, bool clockwise = true) {
    auto& image = PlaceChild(canvas, name, centre, size).AddComponent<Engine::Image>();
    image.sprite(&sprite);
    image.type(Engine::ImageType::Filled);
    image.fillMethod(method);
    image.fillOrigin(origin);
    image.fillAmount(amount);
    image.fillClockwise(clockwise);
}

// Returns the new component so that a caller can set more on it, as the panel's body does for
// wrapping.
Engine::Text& Label(GameObject& object, const char* text, int size, Color color, Engine::TextAnchor alignment) {
    auto& label = object.AddComponent<Engine::Text>();
    label.text(text);
    label.fontSize(size);
    label.color(color);
    label.alignment(alignment);
    return label;
}

} // namespace

void BuildWidgetGalleryScene() {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("WidgetGallery");
    scene.CreateRoot("EventSystem").AddComponent<Engine::EventSystem>();
    GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Engine::Canvas>();

    // Centred at (320, 480), this size covers the canvas area from (0, 0) to (640, 960).
    GameObject& background = PlaceChild(canvas, "Background", {320, 480}, {640, 960});
    background.AddComponent<Engine::Image>().color(Color::FromRgba8(0x1A, 0x24, 0x46));

    const Color white = Color::white();
    // Coordinates start at the bottom-left, so y = 900 is near the top; the box reaches from 870
    // to 930.
    Label(PlaceChild(canvas, "Title", {320, 900}, {600, 60}), "Widgets", 36, white, Engine::TextAnchor::MiddleCenter);

    // The five fills use five different amounts, so one drawn with another's settings would look
    // wrong.
    Filled(canvas, "Radial360", {110, 760}, Dial, {120, 120}, FillMethod::Radial360,
           static_cast<int>(Engine::Origin360::Top), 0.3f);
    Filled(canvas, "Radial180", {320, 760}, Dial, {120, 120}, FillMethod::Radial180,
           static_cast<int>(Engine::Origin180::Bottom), 0.7f);
    // The one fill that runs anticlockwise.
    Filled(canvas, "Radial90", {530, 760}, Dial, {120, 120}, FillMethod::Radial90,
           static_cast<int>(Engine::Origin90::BottomLeft), 0.5f, false);
    // The bar spans x from 60 to 380 and the dial beside it starts at 470, so the two do not
    // overlap.
    Filled(canvas, "Horizontal", {220, 620}, Bar, {320, 40}, FillMethod::Horizontal,
           static_cast<int>(Engine::OriginHorizontal::Left), 0.6f);
    Filled(canvas, "Vertical", {530, 620}, Dial, {120, 120}, FillMethod::Vertical,
           static_cast<int>(Engine::OriginVertical::Bottom), 0.4f);

    GameObject& panel = PlaceChild(canvas, "Panel", {320, 400}, {440, 220});
    auto& panelImage = panel.AddComponent<Engine::Image>();
    panelImage.sprite(&Panel);
    panelImage.type(Engine::ImageType::Sliced);
    GameObject& body = panel.AddChild("Body");
    // With the anchors at opposite corners the size follows the parent, and the delta is added to
    // it: 440 - 60 = 380 wide and 220 - 60 = 160 high, a margin of 30 on each side.
    body.rectTransform().anchorMin({0, 0});
    body.rectTransform().anchorMax({1, 1});
    body.rectTransform().sizeDelta({-60, -60});
    Engine::Text& wrapped =
        Label(body, "A longer line of text that wraps inside its box, word by word, as a window's body does.", 24,
              Color::FromRgba8(0x1B, 0x1F, 0x2A), Engine::TextAnchor::UpperLeft);
    // At this font size the sentence is much wider than 380, so the picture shows several lines.
    wrapped.horizontalOverflow(Engine::HorizontalWrapMode::Wrap);

    GameObject& button = PlaceChild(canvas, "Button", {320, 160}, {260, 90});
    auto& buttonImage = button.AddComponent<Engine::Image>();
    buttonImage.sprite(&Panel);
    buttonImage.type(Engine::ImageType::Sliced);
    // The button reuses the panel's sprite, and the colour tells the two apart.
    buttonImage.color(Color::FromRgba8(0xFF, 0x7A, 0x2F));
    button.AddComponent<Engine::Button>();
    GameObject& caption = button.AddChild("Text");
    caption.rectTransform().anchorMin({0, 0});
    caption.rectTransform().anchorMax({1, 1});
    // A zero delta makes the caption's box as large as the button, 260 x 90, so the centred text
    // sits in the button's middle.
    caption.rectTransform().sizeDelta({0, 0});
    Label(caption, "Play", 30, white, Engine::TextAnchor::MiddleCenter);
}

} // namespace Quorlan::Tapstride::App::Testing
