#pragma once

#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/ui/text/TextAnchor.h"
#include "engine/ui/text/WrapModes.h"
#include "engine/ui/layout/AnchorSides.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
struct Font;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

/// The engine's anchor presets under the name the game's screens use.
using AnchorSides = Quorlan::Tapstride::Engine::AnchorSides;

/// Builds error boxes and text elements from code and places UI elements: anchors, pivot, position and
/// size. The element operations return the element they were given, so calls chain.
///
/// Its resources are the message-box template, the sprite "UISprite", the font "RobotoSlab-Regular", the
/// "UI" layer and the scene's "ErrorCanvas". Each is asked for where it is needed (Resources loads a thing
/// once and keeps it), so the placing operations work in any scene, and a box shown after a scene change
/// goes under the new scene's canvas. Main thread only.
class GUIHelper {
public:
    using GameObject = Quorlan::Tapstride::Engine::GameObject;
    using Vector2 = Quorlan::Tapstride::Engine::Vector2;

    /// The picture "UISprite" stands for: the plain white panel.
    static constexpr std::string_view UISpritePath = "sprites/ui/panel";
    static constexpr std::string_view FontName = "RobotoSlab-Regular";

    GUIHelper() = delete;

    /// The "ErrorCanvas" object; throws std::runtime_error "NOT FOUND CANVAS !1!11" when the loaded scenes
    /// have none.
    [[nodiscard]] static GameObject& canvas();
    /// The number of the render layer named "UI".
    [[nodiscard]] static int layerUI();
    [[nodiscard]] static const Quorlan::Tapstride::Engine::Font* font();
    [[nodiscard]] static const Quorlan::Tapstride::Engine::Sprite* UISprite();
    /// The message-box template; throws std::invalid_argument when no scene builder registered it.
    [[nodiscard]] static const GameObject& message();

    /// A message box from the template under the error canvas, showing `message`. It has no click listener
    /// (Message::ShowBox is the box that closes on a tap).
    static GameObject& ShowError(std::string_view message);
    /// A message box built from code: a dimmed full-screen mask with the message on a panel; a left click
    /// anywhere on the mask removes it. Returns the mask.
    static GameObject& ShowError2(std::string_view message);
    /// A new text element under `group`, anchored and pivoted by `sides`, placed at `offset` and sized to
    /// fit the text.
    static GameObject& CreateText(GameObject& group, Vector2 offset, const AnchorSides& sides, std::string_view message,
                                  Quorlan::Tapstride::Engine::HorizontalWrapMode wrapmode,
                                  Quorlan::Tapstride::Engine::TextAnchor align);

    /// The placing operations of Engine::RectPlacement, kept here because the game's code calls them here.
    static GameObject& ChangeAnchor(GameObject& obj, const AnchorSides& side, bool pivot, bool resetPosition);
    static GameObject& SetPivot(GameObject& obj, const AnchorSides& side, bool resetPos);
    static GameObject& SetAnchoredPosition(GameObject& obj, Vector2 pos);
    static GameObject& SetSizeDelta(GameObject& obj, Vector2 pos);
};
