#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/layout/AnchorSides.h"

namespace Quorlan::Tapstride::Engine {

class GameObject;

/// Placing a UI element from code: anchors, pivot, position and size of its RectTransform. Each returns the
/// element it was given, so calls chain.
namespace RectPlacement {

/// Anchors to `side`; with `pivot` the pivot moves to side.max(); with `resetPosition` the anchored
/// position becomes (0, 0).
GameObject& ChangeAnchor(GameObject& obj, const AnchorSides& side, bool pivot, bool resetPosition);
GameObject& SetPivot(GameObject& obj, const AnchorSides& side, bool resetPosition);
GameObject& SetAnchoredPosition(GameObject& obj, Vector2 position);
GameObject& SetSizeDelta(GameObject& obj, Vector2 size);

} // namespace RectPlacement
} // namespace Quorlan::Tapstride::Engine
