#pragma once

#include <initializer_list>
#include <string_view>

#include "config/Format.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
class RectTransform;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Helpers::UI {

/// The game's standard message box, for everything it tells the player outside its windows ("You need
/// internet connection"). Each box is drawn over everything under the "ErrorCanvas" and closes when tapped;
/// several boxes stack, the newest on top.
class Message {
public:
    Message() = delete;

    /// The message-box template (MessageBoxTemplate); throws std::invalid_argument when none is registered.
    [[nodiscard]] static const Engine::GameObject& Template();
    /// The "ErrorCanvas" object's transform; throws std::runtime_error "NOT FOUND CANVAS !1!11" without one.
    [[nodiscard]] static Engine::RectTransform& Canvas();

    /// Shows `message` filled with `objects` ({0}, {1} ..., see Config::Format::Text) in a new box and returns
    /// the box. A malformed message throws std::invalid_argument before any box is made.
    static Engine::GameObject& ShowBox(std::string_view message,
                                       std::initializer_list<Config::Format::Argument> objects = {});
};

} // namespace Quorlan::Tapstride::Helpers::UI
