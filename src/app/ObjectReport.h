#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

namespace Quorlan::Tapstride::App {

/// The text of the object's Text component; empty when it has none.
[[nodiscard]] std::optional<std::string> TextOf(const Engine::GameObject& object);

/// The fill amount of the object's Image; empty when it has none.
[[nodiscard]] std::optional<float> FillAmountOf(const Engine::GameObject& object);

/// What "dump object" prints: the path, active state, canvas rect, components, texts, image fills and
/// children, one fact a line, for reading in a terminal and for grepping in a test.
[[nodiscard]] std::string DescribeObject(const Engine::GameObject& object, std::string_view path);

} // namespace Quorlan::Tapstride::App
