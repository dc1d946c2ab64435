#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "ui/kit/Place.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Kit {

/// A translucent pill `width` wide (Metrics::CounterHeight high), placed as by Place, with the icon at its
/// left and a bold number beside it; returns the number's text, which shrinks rather than leave the pill.
Engine::Text& Counter(Engine::GameObject& parent, std::string name, Engine::Vector2 center, float width,
                      std::string_view icon, Engine::Color color, const Anchor& from = Anchor::bottomLeft);

} // namespace Quorlan::Tapstride::Kit
