#pragma once

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

/// Where tap effects go: objects on the main UI canvas, positioned from pointer positions.
namespace EffectPlacement {

/// A copy of `prototype` under the main UI canvas, anchored at its bottom-left corner, so that its anchored
/// position is a point of the canvas. Throws when the scene has no such canvas (see GUIHelper::canvas).
Quorlan::Tapstride::Engine::GameObject& CreateOnCanvas(const Quorlan::Tapstride::Engine::GameObject& prototype);

/// A pointer position (the engine's reference canvas units, into which it maps device pixels) expressed in a
/// layout of `width` x `height` units: the same point when the layout is the reference canvas itself.
[[nodiscard]] Quorlan::Tapstride::Engine::Vector2 PointerToLayout(Quorlan::Tapstride::Engine::Vector2 pointer,
                                                                  float width, float height);

} // namespace EffectPlacement
