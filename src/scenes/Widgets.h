#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/text/TextAnchor.h"

namespace Quorlan::Tapstride::Engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
} // namespace Quorlan::Tapstride::Engine

/// The few ways the scene builders place and dress UI objects, so that every screen is laid out alike.
/// Positions are in the parent's units from its bottom-left corner, y up.
namespace Quorlan::Tapstride::Scenes::Widgets {

/// The house colours (see the art notes): #RRGGBB with an alpha.
constexpr Engine::Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}
inline constexpr Engine::Color TextOnDark = Hex(0xFFFFFF);
inline constexpr Engine::Color TextOnLight = Hex(0x1B1F2A);
inline constexpr Engine::Color CashColor = Hex(0x3CC47C);
inline constexpr Engine::Color GoldColor = Hex(0xF5C242);
inline constexpr Engine::Color BoxColor = Hex(0xC98B4B);
inline constexpr Engine::Color OutlineDark = Hex(0x1A2446);

/// A child of `parent` whose centre sits at `center` (from the parent's bottom-left) with this size.
Engine::GameObject& Box(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size);
/// A child that fills its parent.
Engine::GameObject& Fill(Engine::GameObject& parent, std::string name);

/// An image of the sprite at `spritePath`, nine-sliced when `sliced`. Takes pointer hits unless told not to.
Engine::Image& Picture(Engine::GameObject& object, std::string_view spritePath, bool sliced = false,
                       bool raycastTarget = false);
/// A horizontal bar fill: the image filled from the left, `amount` of it shown.
Engine::Image& BarFill(Engine::GameObject& object, std::string_view spritePath, float amount);

enum class Weight { Regular, Bold };
/// A text that shrinks to fit its box rather than overflow it (down to half its size), never hit by pointers.
Engine::Text& Label(Engine::GameObject& object, std::string text, int size, Engine::Color color,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, Weight weight = Weight::Regular);
/// A dark outline around the object's text or picture, `width` units wide.
void Outlined(Engine::GameObject& object, float width);

/// A button on the object: pressed look and press scaling, and the interface's click through `click` (may be
/// null for silence). The object needs its picture first, which becomes the button's target.
Engine::Button& PressButton(Engine::GameObject& object, Engine::AudioSource* click);

} // namespace Quorlan::Tapstride::Scenes::Widgets
