#pragma once

#include <string>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

enum class PointerEventType { Down, Move, Up, Cancel };

/// A finger or the mouse. The mouse is pointer 0; fingers of a touch screen are numbered from 0 as the
/// device reports them. `position` is in canvas units (the backend maps window pixels through the canvas).
struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    int pointerId = 0;
    Vector2 position;
    /// 0 primary, 1 secondary, 2 middle; fingers are always 0. Only the primary button makes a touch.
    int button = 0;
};

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
};

enum class AppEvent { FocusGained, FocusLost, Paused, Resumed, QuitRequested };

/// Everything a backend saw since the previous frame, in arrival order per kind.
/// The loop owns one and reuses it, so polling does not allocate in steady state.
struct BackendEvents {
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    /// UTF-8 text typed since the previous frame.
    std::string text;
    std::vector<AppEvent> app;
    /// Mouse wheel notches since the previous frame, at the mouse's position: y positive away from the
    /// player (scrolls up), x positive to the right.
    Vector2 scroll;

    void Clear() {
        pointers.clear();
        keys.clear();
        text.clear();
        app.clear();
        scroll = {};
    }
    [[nodiscard]] bool empty() const {
        return pointers.empty() && keys.empty() && text.empty() && app.empty() && scroll.x == 0 && scroll.y == 0;
    }
};

} // namespace Quorlan::Tapstride::Engine
