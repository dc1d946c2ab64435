#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

/// A window: a rounded white panel over a 40 % black scrim, its title at the top, a close button at the
/// top right; it opens with the popup animation.
namespace Quorlan::Tapstride::Kit {

/// A window's parts, as WindowFrame made them.
struct Frame {
    /// Covers the canvas; child 0 the scrim, child 1 the panel.
    Engine::GameObject& Window;
    /// The panel, child 0 its title; the builder adds the content.
    Engine::GameObject& Panel;
    /// Has no listener: the scene decides what closing means (UIManager::CloseWindow or GoBack).
    Engine::Button& Close;
};

/// A hidden window under `canvas` whose panel has its centre at `center` on the canvas and is `size` big.
/// Taps on the scrim pass through to the screen under it, whose tap handling closes the window.
/// Call RaiseCloseButton once the panel's content is built.
Frame WindowFrame(Engine::GameObject& canvas, std::string name, std::string_view title, Engine::Vector2 center,
                  Engine::Vector2 size);
/// Makes the close button the panel's last child, drawn over (and hit before) everything in the panel.
void RaiseCloseButton(const Frame& frame);

} // namespace Quorlan::Tapstride::Kit
