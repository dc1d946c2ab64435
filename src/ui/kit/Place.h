#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/layout/AnchorSides.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

/// Where widgets go. One convention for every screen, the canvas's own:
/// - units are canvas units (the canvas is 640 x 960), x grows to the right and y grows upwards;
/// - a widget is placed by its CENTRE, given as an offset from a point of its parent, and by its size;
/// - that point is the parent's bottom-left corner unless the builder names another (Anchor::topRight,
///   Anchor::top, ...), so a close button can hug a panel's top-right corner with {-38, -38} and keep
///   there whatever size the panel has later. The offset is y up from every point: below a top edge is negative;
/// - a widget's pivot is its centre, so it scales about its centre (a button's press, a window's opening) and
///   code that moves it (a flying reward) moves its centre.
namespace Quorlan::Tapstride::Kit {

/// The points of a parent a widget can be placed from (Anchor::bottomLeft, Anchor::top, ...) and the
/// stretching presets.
using Anchor = Engine::AnchorSides;

/// A child of `parent` named `name`, its centre at `center` from the `from` point of the parent, `size` big.
Engine::GameObject& Place(Engine::GameObject& parent, std::string name, Engine::Vector2 center, Engine::Vector2 size,
                          const Anchor& from = Anchor::bottomLeft);

/// How far a filling child keeps from each of its parent's edges.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};
/// A child covering `parent` but for the insets; it follows the parent's size.
Engine::GameObject& Fill(Engine::GameObject& parent, std::string name, Insets insets = {});

/// A row for a scroll list's template: not yet on any parent, `size` big. The list stacks rows from its top.
std::unique_ptr<Engine::GameObject> ListRow(std::string name, Engine::Vector2 size);
/// A widget for a template, not yet on any parent, `size` big; once under a parent it sits as Place would put
/// it with a centre of {0, 0}: on the `from` point, and templates that fly about are moved by their centre.
std::unique_ptr<Engine::GameObject> Loose(std::string name, Engine::Vector2 size,
                                          const Anchor& from = Anchor::bottomLeft);

} // namespace Quorlan::Tapstride::Kit
