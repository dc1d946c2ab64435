#pragma once

#include "engine/backend/PixelSize.h"
#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

/// How the reference canvas sits in a window: scaled uniformly to fit, centred, with bars where the
/// window's shape differs. Window points are pixels from the top-left, y down; canvas points are
/// canvas units from the bottom-left, y up.
struct CanvasScaling {
    static constexpr Vector2 ReferenceResolution{640, 960};

    /// Window pixels per canvas unit.
    float scale = 1;
    /// Window pixels left of and above the canvas (the bars).
    float left = 0;
    float top = 0;
    Vector2 reference = ReferenceResolution;

    [[nodiscard]] static CanvasScaling Fit(PixelSize window, Vector2 reference = ReferenceResolution);

    [[nodiscard]] Vector2 WindowToCanvas(Vector2 windowPoint) const;
    [[nodiscard]] Vector2 CanvasToWindow(Vector2 canvasPoint) const;
};

} // namespace Quorlan::Tapstride::Engine
