#include "ui/helpers/MessageBoxTemplate.h"

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/helpers/PopupEffect.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Helpers::UI {

namespace {

constexpr Engine::Vector2 BoxSize{520, 260};
// Inside the panel's navy title band (26 units), its drop shadow (8 units) and the rounded corners.
constexpr Kit::Insets ContentInsets{.left = 28, .bottom = 30, .right = 28, .top = 40};
// Long messages shrink rather than spill out of the panel, but no further than still reads on a phone.
constexpr int SmallestBodySize = 14;

} // namespace

std::unique_ptr<Engine::GameObject> MessageBoxTemplate::Build() {
    const int layer = Engine::LayerMask::NameToLayer("UI");
    // Shown in the middle of whatever canvas it is put on.
    std::unique_ptr<Engine::GameObject> box = Kit::Loose("MessageBox", BoxSize, Kit::Anchor::center);
    box->layer(layer);
    Kit::Card(*box, Kit::Sprites::MessagePanel, Kit::Taps::Stop);
    box->AddComponent<Engine::Button>();
    // Faded in and scaled up by the opening animation.
    box->AddComponent<Engine::CanvasGroup>();
    box->AddComponent<Engine::Animator>();
    box->AddComponent<PopupEffect>();

    Engine::GameObject& content = Kit::Fill(*box, "Content", ContentInsets);
    content.layer(layer);
    Engine::GameObject& label = Kit::Fill(content, "Text");
    label.layer(layer);
    // Taps on the words are taps on the box.
    Kit::Label(label, "", Kit::Type::Body, Kit::Palette::TextOnLight).resizeTextMinSize(SmallestBodySize);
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
