#include "ui/helpers/MessageBoxTemplate.h"

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/helpers/GUIHelper.h"
#include "ui/helpers/PopupEffect.h"

namespace Quorlan::Tapstride::Helpers::UI {

namespace {

constexpr std::string_view PanelSprite = "sprites/ui/message_panel";
constexpr Engine::Vector2 BoxSize{520, 260};
// Inside the panel's navy title band (26 units), its drop shadow (8 units) and the rounded corners.
constexpr Engine::Vector2 ContentInsetBottomLeft{28, 30};
constexpr Engine::Vector2 ContentInsetTopRight{28, 40};
constexpr Engine::Color TextOnLight = Engine::Color::FromRgba8(0x1B, 0x1F, 0x2A);
constexpr int BodySize = 24;
constexpr int SmallestBodySize = 14;

void BuildBox(Engine::GameObject& box, int layer) {
    box.layer(layer);
    GUIHelper::ChangeAnchor(box, AnchorSides::center, true, true);
    box.rectTransform().sizeDelta(BoxSize);

    auto& panel = box.AddComponent<Engine::Image>();
    panel.sprite(Engine::Resources::LoadSprite(PanelSprite));
    panel.type(Engine::Image::Type::Sliced);
    box.AddComponent<Engine::Button>();
    // Faded in and scaled up by the opening animation.
    box.AddComponent<Engine::CanvasGroup>();
    box.AddComponent<Engine::Animator>();
    box.AddComponent<PopupEffect>();
}

void BuildText(Engine::GameObject& content, int layer) {
    Engine::GameObject& label = content.AddChild("Text");
    label.layer(layer);
    GUIHelper::ChangeAnchor(label, AnchorSides::fullStretch, false, true);
    label.rectTransform().sizeDelta({0, 0});

    auto& text = label.AddComponent<Engine::Text>();
    text.font(Engine::Resources::LoadFont(Engine::Text::DefaultFont));
    text.fontSize(BodySize);
    text.color(TextOnLight);
    text.alignment(Engine::TextAnchor::MiddleCenter);
    text.horizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    // Long messages shrink rather than spill out of the panel.
    text.resizeTextForBestFit(true);
    text.resizeTextMinSize(SmallestBodySize);
    text.resizeTextMaxSize(BodySize);
    // Taps on the words are taps on the box.
    text.raycastTarget(false);
}

} // namespace

std::unique_ptr<Engine::GameObject> MessageBoxTemplate::Build() {
    const int layer = Engine::LayerMask::NameToLayer("UI");
    auto box = std::make_unique<Engine::GameObject>("MessageBox");
    BuildBox(*box, layer);

    Engine::GameObject& content = box->AddChild("Content");
    content.layer(layer);
    GUIHelper::ChangeAnchor(content, AnchorSides::fullStretch, false, true);
    content.rectTransform().sizeDelta({0, 0});
    content.rectTransform().offsetMin(ContentInsetBottomLeft);
    content.rectTransform().offsetMax(-ContentInsetTopRight);

    BuildText(content, layer);
    return box;
}

Engine::Text& MessageBoxTemplate::TextOf(Engine::GameObject& box) {
    Engine::Text* text = nullptr;
    if (box.childCount() > 0 && box.GetChild(0).childCount() > 0) {
        text = box.GetChild(0).GetChild(0).GetComponent<Engine::Text>();
    }
    if (text == nullptr) throw std::logic_error("message box '" + box.name() + "' has no Text at child 0 of child 0");
    return *text;
}

void MessageBoxTemplate::Register() { Engine::Resources::RegisterTemplate(std::string(Name), Build()); }

} // namespace Quorlan::Tapstride::Helpers::UI
