#pragma once

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Text;
} // namespace Quorlan::Tapstride::Engine

/// Where tap effects go: objects on the main UI canvas, positioned from pointer positions.
namespace EffectPlacement {

/// The tag of the layer the scene keeps for effects: a full-canvas object above the main screen and beneath
/// every window, so a text still rising when a window opens goes behind it.
inline constexpr const char* LayerTag = "EffectsLayer";

/// A copy of `prototype` under the effects layer (or, in a scene without one, the main UI canvas), anchored
/// at its bottom-left corner, so that its anchored position is a point of the canvas. Throws when the scene
/// has neither (see GUIHelper::canvas).
Quorlan::Tapstride::Engine::GameObject& CreateOnCanvas(const Quorlan::Tapstride::Engine::GameObject& prototype);

/// Moves a text placed on the canvas sideways, by whole units, just enough that all of its letters show on a
/// canvas `canvasWidth` wide: the band texts are spawned in starts left of the canvas, where "+1" would lose
/// its plus. The text is centred in its object's box, which is also `text`'s.
void KeepOnCanvas(Quorlan::Tapstride::Engine::GameObject& object, const Quorlan::Tapstride::Engine::Text& text,
                  float canvasWidth);

/// A pointer position (the engine's reference canvas units, into which it maps device pixels) expressed in a
/// layout of `width` x `height` units: the same point when the layout is the reference canvas itself.
[[nodiscard]] Quorlan::Tapstride::Engine::Vector2 PointerToLayout(Quorlan::Tapstride::Engine::Vector2 pointer,
                                                                  float width, float height);

} // namespace EffectPlacement
