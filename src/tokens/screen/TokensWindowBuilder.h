#pragma once

#include <string_view>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Tokens {

class Popup_Tokens;

/// Where the research window sits; the defaults fit the 640 x 960 canvas between the header and the toolbar.
/// Scene builders may fill it from tuning data.
struct TokensWindowLayout {
    Engine::Vector2 PanelCenter{320, 480};
    Engine::Vector2 PanelSize{608, 720};
};

/// What the research window builder made, for the scene to wire into navigation.
struct TokensWindow {
    /// The window: starts hidden; its first showing builds the rows and the research popup.
    Engine::GameObject& Window;
    Popup_Tokens& Screen;
    /// The close button at the panel's top right, without a listener (the scene binds it).
    Engine::Button& CloseButton;
};

/// Builds the research window under `canvas`: scrim, panel with the title "Research", close button, the
/// scrolling list of upgrade rows (each row 267.83 units high) and the research popup over it. Registers
/// the row template (RowTemplateName) in Resources, replacing an earlier one.
TokensWindow BuildTokensWindow(Engine::GameObject& canvas, const TokensWindowLayout& layout = {});

inline constexpr std::string_view RowTemplateName = "Tokens/ResearchRow";

} // namespace Quorlan::Tapstride::Tokens
