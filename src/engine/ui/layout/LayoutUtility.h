#pragma once

namespace Quorlan::Tapstride::Engine {

class GameObject;

/// What layout asks of an object.
namespace LayoutUtility {

/// The preferred size along one axis from the object's enabled layout elements: the highest priority
/// that gives a size (negative means "no opinion"), the largest among equals; 0 when none answers.
[[nodiscard]] float GetPreferredWidth(const GameObject& object);
[[nodiscard]] float GetPreferredHeight(const GameObject& object);

/// True when the object takes part in its parent's layout: active, and not ignoring layout.
[[nodiscard]] bool IsLaidOut(const GameObject& object);

} // namespace LayoutUtility

} // namespace Quorlan::Tapstride::Engine
