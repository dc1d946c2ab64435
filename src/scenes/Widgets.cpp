/*
 * Places UI objects and dresses them. Box and Fill add a child and set its rectangle; the other
 * functions add components to an object that already exists. BarFill builds on Picture, and
 * PressButton looks for the image already on the object, so the picture has to be added before the
 * button.
 */
#include "scenes/Widgets.h"

#include <algorithm>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/audio/ClickSound.h"
#include "ui/helpers/ButtonRescaler.h"

namespace Quorlan::Tapstride::Scenes::Widgets {

// Both anchors sit on the parent's bottom-left corner, so sizeDelta is the plain size, and the
// middle pivot makes the position the centre. Centre {320, 120} with size {560, 48} covers x 40 to
// 600 and y 96 to 144.
Engine::GameObject& Box(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size) {
    Engine::GameObject& object = parent.AddChild(std::move(name));
    Engine::RectTransform& rect = object.rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({0, 0});
    rect.pivot({0.5f, 0.5f});
    rect.anchoredPosition(center);
    rect.sizeDelta(size);
    return object;
}

// The anchors span the parent, so sizeDelta is the difference from its size and zero means an
// exact fit that follows the parent.
Engine::GameObject& Fill(Engine::GameObject& parent, std::string name) {
    Engine::GameObject& object = parent.AddChild(std::move(name));
    Engine::RectTransform& rect = object.rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({1, 1});
    rect.anchoredPosition({0, 0});
    rect.sizeDelta({0, 0});
    return object;
}

Engine::Image& Picture(Engine::GameObject& object, std::string_view spritePath, bool sliced, bool raycastTarget) {
    auto& image = object.AddComponent<Engine::Image>();
    image.sprite(Engine::Resources::LoadSprite(spritePath));
    if (sliced) image.type(Engine::Image::Type::Sliced);
    image.raycastTarget(raycastTarget);
    return image;
}

Engine::Image& BarFill(Engine::GameObject& object, std::string_view spritePath, float amount) {
    Engine::Image& image = Picture(object, spritePath);
    image.type(Engine::Image::Type::Filled);
    image.fillMethod(Engine::FillMethod::Horizontal);
    image.fillOrigin(static_cast<int>(Engine::OriginHorizontal::Left));
    image.fillAmount(amount);
    return image;
}

Engine::Text& Label(Engine::GameObject& object, std::string text, int size, Engine::Color color,
                    Engine::TextAnchor alignment, Weight weight) {
    auto& label = object.AddComponent<Engine::Text>();
    label.text(std::move(text));
    label.font(Engine::Resources::LoadFont(weight == Weight::Bold ? "RobotoSlab-Bold" : "RobotoSlab-Regular"));
    label.fontSize(size);
    label.color(color);
    label.alignment(alignment);
    label.raycastTarget(false);
    label.resizeTextForBestFit(true);
    label.resizeTextMaxSize(size);
    // Whole-number halving: 25 may shrink to 12, and max keeps a size of 1 from giving 0.
    label.resizeTextMinSize(std::max(1, size / 2));
    return label;
}

void Outlined(Engine::GameObject& object, float width) {
    auto& outline = object.AddComponent<Engine::Outline>();
    outline.effectColor(OutlineDark);
    outline.effectDistance({width, -width});
}

Engine::Button& PressButton(Engine::GameObject& object, Engine::AudioSource* click) {
    auto& button = object.AddComponent<Engine::Button>();
    // Picture leaves pointer hits off by default, so they are turned on here. Without an image the
    // button gets no target graphic.
    if (auto* picture = object.GetComponent<Engine::Image>()) {
        picture->raycastTarget(true);
        button.targetGraphic(picture);
    }
    object.AddComponent<Lacemend::Helpers::UI::ButtonRescaler>();
    object.AddComponent<Helpers::Audio::ClickSound>().Source = click;
    return button;
}

} // namespace Quorlan::Tapstride::Scenes::Widgets
