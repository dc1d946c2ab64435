#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Scene;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Helpers::UI {

/// The scene object message boxes are placed under: a canvas of its own, last among the roots, so that a
/// box is drawn over every screen and takes taps before them.
class ErrorCanvas {
public:
    static constexpr std::string_view Name = "ErrorCanvas";
    static constexpr std::string_view NotFoundMessage = "NOT FOUND CANVAS !1!11";

    ErrorCanvas() = delete;

    /// The active "ErrorCanvas" of the loaded scenes. Throws std::runtime_error "NOT FOUND CANVAS !1!11" when
    /// there is none. Looked up on every call: a cached object would outlive the scene that held it.
    [[nodiscard]] static Engine::GameObject& Find();

    /// Adds the object to `scene` as its last root (scene builders call this after the screens).
    static Engine::GameObject& Create(Engine::Scene& scene);
};

} // namespace Quorlan::Tapstride::Helpers::UI
