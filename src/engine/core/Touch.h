#pragma once

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one frame, in canvas units (y up).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Movement since the previous frame; zero in the frame the touch began.
    Vector2 deltaPosition;
    /// Seconds since this touch last changed phase or position.
    float deltaTime = 0;
};

} // namespace Quorlan::Tapstride::Engine
