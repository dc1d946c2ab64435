#pragma once

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

class GameObject;

/// The mouse button (or finger, which is always Left) behind a pointer event.
enum class InputButton { Left = 0, Right = 1, Middle = 2 };

/// What the event system knows about one pointer when it notifies a handler. Positions are canvas
/// units (y up, origin bottom-left of the 640 x 960 canvas).
struct PointerEventData {
    InputButton button = InputButton::Left;
    /// Where the pointer is now.
    Vector2 position;
    /// Where it went down; stays put while it moves.
    Vector2 pressPosition;
    /// Movement since the previous frame.
    Vector2 delta;
    /// Mouse wheel notches of a scroll event (y positive scrolls up).
    Vector2 scrollDelta;
    /// Clicks in quick succession on the same object: 1 for a single click, 2 for a double click.
    int clickCount = 0;
    /// Realtime seconds of the last click, which decides whether the next one counts as a repeat.
    double clickTime = 0;
    /// 0 for the mouse and the first finger; further fingers as the device numbers them.
    int pointerId = 0;

    /// The object under the pointer that took pointer-enter.
    GameObject* pointerEnter = nullptr;
    /// The object that took pointer-down (and will get up and click).
    GameObject* pointerPress = nullptr;
    /// The object first hit on press, whether or not it handles anything.
    GameObject* rawPointerPress = nullptr;
    /// The object being dragged.
    GameObject* pointerDrag = nullptr;
    /// The object hit by the current raycast.
    GameObject* pointerCurrentRaycast = nullptr;
    bool dragging = false;
    /// Cleared once the pointer moves too far for a click (a drag began).
    bool eligibleForClick = false;
    /// A handler may mark the event as dealt with.
    bool used = false;

    void Use() { used = true; }
};

} // namespace Quorlan::Tapstride::Engine
