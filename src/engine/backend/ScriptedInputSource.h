#pragma once

#include <string_view>

#include "engine/backend/IInputSource.h"

namespace Quorlan::Tapstride::Engine {

/// An input source driven by code: tests and the automation driver queue events, and the next frame's
/// poll delivers them in order.
class ScriptedInputSource final : public IInputSource {
public:
    void Poll(BackendEvents& into) override;

    void Press(Vector2 position, int pointerId = 0, int button = 0);
    void Move(Vector2 position, int pointerId = 0, int button = 0);
    void Release(Vector2 position, int pointerId = 0, int button = 0);
    void Cancel(Vector2 position, int pointerId = 0);
    void Key(KeyCode key, bool down);
    void Type(std::string_view utf8);
    /// Turns the mouse wheel by `notches` (y positive scrolls up).
    void Scroll(Vector2 notches);
    void App(AppEvent event);

    [[nodiscard]] bool HasPending() const { return !pending.empty(); }

private:
    BackendEvents pending;
};

} // namespace Quorlan::Tapstride::Engine
