/*
 * Builds two kinds of error box and places UI elements. ShowError copies the registered template,
 * while ShowError2 assembles a mask, a panel and a label by hand; both put the box under the
 * object canvas() finds, so both throw when there is none. ShowError2 and CreateText do their
 * layout through the placing functions at the end, which pass straight on to RectPlacement.
 */
#include "ui/helpers/GUIHelper.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/RectPlacement.h"
#include "ui/helpers/ClickableButton.h"
#include "ui/helpers/ErrorButton.h"
#include "ui/helpers/ErrorCanvas.h"
#include "ui/helpers/MessageBoxTemplate.h"

namespace Engine = Quorlan::Tapstride::Engine;
using Quorlan::Tapstride::Helpers::UI::ErrorCanvas;
using Quorlan::Tapstride::Helpers::UI::MessageBoxTemplate;

namespace {

constexpr Engine::Color MaskColor{0, 0, 0, 0.3f};
// The error panel's anchors: the middle fifth of the screen's height, a tenth in from either side.
constexpr AnchorSides ErrorGroupSides{0.9f, 0.6f, 0.1f, 0.4f};

} // namespace

GUIHelper::GameObject& GUIHelper::canvas() { return ErrorCanvas::Find(); }

int GUIHelper::layerUI() { return Engine::LayerMask::NameToLayer("UI"); }

const Engine::Font* GUIHelper::font() { return Engine::Resources::LoadFont(FontName); }

const Engine::Sprite* GUIHelper::UISprite() { return Engine::Resources::LoadSprite(UISpritePath); }

const GUIHelper::GameObject& GUIHelper::message() { return Engine::Resources::Template(MessageBoxTemplate::Name); }

GUIHelper::GameObject& GUIHelper::ShowError(std::string_view message) {
    // The parameter hides the function of the same name, hence the qualified call. Fetching the
    // template first means a missing one throws before the canvas is looked up.
    const GameObject& prototype = GUIHelper::message();
    GameObject& box = Engine::Instantiate(prototype, &canvas());
    MessageBoxTemplate::TextOf(box).text(std::string(message));
    return box;
}

GUIHelper::GameObject& GUIHelper::ShowError2(std::string_view message) {
    GameObject& mask = canvas().AddChild("Mask Error");
    ChangeAnchor(mask, AnchorSides::fullStretch, false, true);
    SetSizeDelta(mask, {0, 0});
    mask.AddComponent<Engine::Image>().color(MaskColor);
    mask.rectTransform().localScale({1, 1});

    GameObject& group = mask.AddChild("Error group");
    auto& panel = group.AddComponent<Engine::Image>();
    panel.sprite(UISprite());
    panel.type(Engine::Image::Type::Sliced);
    ChangeAnchor(group, ErrorGroupSides, true, true);
    // With no extra size the panel is exactly its anchor rectangle: 0.9 - 0.1 of the width by 0.6
    // - 0.4 of the height, so 800 x 400 on a 1000 x 2000 mask.
    SetSizeDelta(group, {0, 0});

    GameObject& label = CreateText(group, {0, 0}, AnchorSides::fullStretch, message,
                                   Engine::HorizontalWrapMode::Wrap, Engine::TextAnchor::MiddleCenter);
    auto& text = *label.GetComponent<Engine::Text>();
    text.color(Engine::Color::black());
    text.resizeTextForBestFit(true);
    // CreateText has just set the size delta to the text's preferred size, which on stretched
    // anchors would add to the panel's own size. Zeroing it afterwards makes the label fill the
    // panel and gives best fit a fixed rectangle to work in.
    SetSizeDelta(label, {0, 0});

    // The mask is its own receiver: ClickableButton finds the ErrorButton on the same object,
    // which then destroys the mask with the panel and label in it. Receivers are looked up at
    // click time, so ErrorButton may be added second.
    mask.AddComponent<ClickableButton>().ui = &mask;
    mask.AddComponent<ErrorButton>();
    return mask;
}

GUIHelper::GameObject& GUIHelper::CreateText(GameObject& group, Vector2 offset, const AnchorSides& sides,
                                             std::string_view message, Engine::HorizontalWrapMode wrapmode,
                                             Engine::TextAnchor align) {
    GameObject& element = group.AddChild("Text");
    element.layer(layerUI());
    ChangeAnchor(element, sides, true, false);
    SetPivot(element, sides, false);
    SetAnchoredPosition(element, offset);

    auto& text = element.AddComponent<Engine::Text>();
    text.text(std::string(message));
    text.font(font());
    text.horizontalOverflow(wrapmode);
    text.alignment(align);
    // Measured last, because the preferred size depends on the string, font and wrap mode set
    // above.
    return SetSizeDelta(element, {text.preferredWidth(), text.preferredHeight()});
}

GUIHelper::GameObject& GUIHelper::ChangeAnchor(GameObject& obj, const AnchorSides& side, bool pivot,
                                               bool resetPosition) {
    return Engine::RectPlacement::ChangeAnchor(obj, side, pivot, resetPosition);
}

GUIHelper::GameObject& GUIHelper::SetPivot(GameObject& obj, const AnchorSides& side, bool resetPos) {
    return Engine::RectPlacement::SetPivot(obj, side, resetPos);
}

GUIHelper::GameObject& GUIHelper::SetAnchoredPosition(GameObject& obj, Vector2 pos) {
    return Engine::RectPlacement::SetAnchoredPosition(obj, pos);
}

GUIHelper::GameObject& GUIHelper::SetSizeDelta(GameObject& obj, Vector2 pos) {
    return Engine::RectPlacement::SetSizeDelta(obj, pos);
}
