/*
 * Fits the reference canvas into a window at one uniform scale, centred, and maps points both
 * ways.
 */
#include "engine/ui/CanvasScaling.h"

#include <algorithm>

namespace Quorlan::Tapstride::Engine {

CanvasScaling CanvasScaling::Fit(PixelSize window, Vector2 reference) {
    CanvasScaling fit;
    fit.reference = reference;
    if (window.width <= 0 || window.height <= 0 || reference.x <= 0 || reference.y <= 0) return fit;
    auto width = static_cast<float>(window.width);
    auto height = static_cast<float>(window.height);
    // A 1000x500 window and a 400x400 reference give min(2.5, 1.25) = 1.25, left 250, top 0.
    fit.scale = std::min(width / reference.x, height / reference.y);
    fit.left = (width - reference.x * fit.scale) / 2;
    fit.top = (height - reference.y * fit.scale) / 2;
    return fit;
}

Vector2 CanvasScaling::WindowToCanvas(Vector2 windowPoint) const {
    // Window y grows downward and canvas y upward, hence the flip.
    return {(windowPoint.x - left) / scale, reference.y - (windowPoint.y - top) / scale};
}

Vector2 CanvasScaling::CanvasToWindow(Vector2 canvasPoint) const {
    return {left + canvasPoint.x * scale, top + (reference.y - canvasPoint.y) * scale};
}

} // namespace Quorlan::Tapstride::Engine
