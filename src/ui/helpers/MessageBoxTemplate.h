#pragma once

#include <memory>
#include <string_view>

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Helpers::UI {

/// The game's standard message box, as a template that Message.ShowBox and GUIHelper.ShowError copy.
///
/// Its shape is what they rely on: the root is the box and carries the Button (so a tap anywhere on it is a
/// click on the box), child 0 is the content area and that child's child 0 is the Text. The box opens with
/// the window animation (PopupEffect) and is drawn centred on its canvas, 520 x 260.
class MessageBoxTemplate {
public:
    /// The name the template is registered under in Resources.
    static constexpr std::string_view Name = "UI/MessageBox";

    MessageBoxTemplate() = delete;

    [[nodiscard]] static std::unique_ptr<Engine::GameObject> Build();
    /// Builds the template and registers it under Name, replacing an earlier one (scene builders call this
    /// before any box can be shown).
    static void Register();

    /// The text element of a box made from the template. Throws std::logic_error when the box is not of
    /// that shape.
    [[nodiscard]] static Engine::Text& TextOf(Engine::GameObject& box);
};

} // namespace Quorlan::Tapstride::Helpers::UI
