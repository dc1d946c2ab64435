#pragma once

#include <string_view>

#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"
#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

struct BackendEvents;
class EngineLoop;

/// This frame's pointer, touch, key and text state, rebuilt once per frame from the backend's events.
///
/// Every pointer that presses its primary button is a finger (the desktop mouse is finger 0), so game code
/// reads touches the same way everywhere. The mouse-button functions follow pointer 0 for all buttons.
/// A pointer changes phase at most once per frame: a press and release inside one frame is reported as
/// Began in that frame and Ended in the next, so no tap is lost.
class Input {
public:
    static int touchCount();
    /// Throws std::out_of_range when index is not below touchCount().
    static Touch GetTouch(int index);

    /// Button 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Last known position of pointer 0, canvas units.
    static Vector2 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// UTF-8 text typed this frame.
    static std::string_view inputString();
    /// Mouse wheel notches turned this frame (y positive scrolls up).
    static Vector2 mouseScrollDelta();

private:
    friend class EngineLoop;
    static void Reset();
    /// Takes the events that belong to this frame; those that must wait (a second phase change of the same
    /// pointer) are kept for the next frame. `frameSeconds` feeds Touch::deltaTime.
    static void BeginFrame(const BackendEvents& events, float frameSeconds);
};

} // namespace Quorlan::Tapstride::Engine
