#pragma once

#include <filesystem>

#include "engine/backend/DrawList.h"
#include "engine/backend/PixelSize.h"

namespace Quorlan::Tapstride::Engine {

/// Draws a frame's DrawList on a device. The canvas (640 x 960 reference units, y up) is mapped onto the
/// window by the UI's canvas scaler; the renderer only flips y and scales canvas units to pixels as the
/// canvas mapping says.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void Render(const DrawList& list) = 0;
    /// Makes ready, a little each frame, what a list about to be shown needs (textures, text rasters),
    /// without drawing it. Nothing by default.
    virtual void Prepare(const DrawList& upcoming) { (void)upcoming; }
    /// Writes the last rendered frame as a PNG file. Throws std::runtime_error naming the file and the
    /// reason when it cannot.
    virtual void SaveScreenshot(const std::filesystem::path& file) = 0;
    /// The drawable size in pixels.
    [[nodiscard]] virtual PixelSize WindowSize() const = 0;
};

} // namespace Quorlan::Tapstride::Engine
