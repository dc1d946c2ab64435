#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

class GameObject;
class Graphic;

/// Finds what a pointer at a canvas point touches: the graphics whose (possibly rotated) rect holds the
/// point, front to back (the reverse of drawing order). A graphic takes part when it is enabled on an
/// active object, is a raycast target, no canvas group above it lets rays through, every clipper above
/// it contains the point, and its own test agrees (an image's alpha threshold).
namespace UIRaycaster {

/// Fills `hits` (cleared first) with the graphics hit, frontmost first.
void RaycastAll(Vector2 canvasPoint, std::vector<Graphic*>& hits);

/// The object of the frontmost graphic hit; null when nothing is.
[[nodiscard]] GameObject* RaycastTop(Vector2 canvasPoint);

} // namespace UIRaycaster

} // namespace Quorlan::Tapstride::Engine
