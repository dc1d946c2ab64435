#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/text/TextAnchor.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Text;
} // namespace Quorlan::Tapstride::Engine

/// Text in the house type (sizes in Kit::Type, colours in Kit::Palette).
namespace Quorlan::Tapstride::Kit {

enum class Weight { Regular, Bold };

/// A text that wraps and shrinks to fit its box (down to half its size) rather than leave it: numbers grow
/// without bound. Taps pass through it to the widget it labels.
Engine::Text& Label(Engine::GameObject& object, std::string text, int size, Engine::Color color,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, Weight weight = Weight::Regular);
/// A dark outline around the object's text or picture, `width` units wide, for text over busy pictures.
void Outlined(Engine::GameObject& object, float width);

} // namespace Quorlan::Tapstride::Kit
