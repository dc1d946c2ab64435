#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

namespace Quorlan::Tapstride::App {

/// The object at a path of names from a root of a loaded scene ("Canvas/Main/Sneaker"), inactive objects
/// included, so scripts can also check that something is hidden. Scenes are searched in load order; at
/// each step below a root the first child with the name is taken (roots of the same name are tried in
/// order). Null when there is none.
[[nodiscard]] Engine::GameObject* FindObjectByPath(std::string_view path);

} // namespace Quorlan::Tapstride::App
