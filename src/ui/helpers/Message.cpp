/*
 * Shows a message as a copy of the registered template under the error canvas. ShowBox formats the
 * text and fetches the template before it instantiates anything, so a failure in either leaves no
 * box behind; it then wires the copy's root Button to destroy the copy and fills in the text.
 */
#include "ui/helpers/Message.h"

#include <stdexcept>
#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/helpers/ErrorCanvas.h"
#include "ui/helpers/MessageBoxTemplate.h"

namespace Quorlan::Tapstride::Helpers::UI {

const Engine::GameObject& Message::Template() { return Engine::Resources::Template(MessageBoxTemplate::Name); }

Engine::RectTransform& Message::Canvas() { return ErrorCanvas::Find().rectTransform(); }

Engine::GameObject& Message::ShowBox(std::string_view message, std::initializer_list<Config::Format::Argument> objects) {
    const std::string text = Config::Format::Text(message, objects);
    const Engine::GameObject& prototype = Template();
    Engine::GameObject& box = Engine::Instantiate(prototype, &Canvas().gameObject());
    box.SetAsLastSibling();

    auto* button = box.GetComponent<Engine::Button>();
    // Without a Button the box could not be closed by a tap, so the copy is destroyed before the
    // throw.
    if (button == nullptr) {
        Engine::Destroy(box);
        throw std::logic_error("the message box template has no Button at its root");
    }
    // The listener belongs to the box's own button, so it goes with the box.
    Engine::GameObject* instance = &box;
    button->onClick.AddListener([instance] { Engine::Destroy(instance); });
    MessageBoxTemplate::TextOf(box).text(text);
    return box;
}

} // namespace Quorlan::Tapstride::Helpers::UI
