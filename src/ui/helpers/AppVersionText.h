#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Engine {
class Component;
}

namespace Quorlan::Tapstride::Helpers::UI {

/// Writes `pattern` with the app's version as {0} into the Text on the component's object. Throws
/// std::logic_error when there is no Text, std::invalid_argument for a malformed pattern.
void ShowAppVersion(const Engine::Component& component, std::string_view pattern);

} // namespace Quorlan::Tapstride::Helpers::UI
