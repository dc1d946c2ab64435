#pragma once

#include <filesystem>
#include <memory>

#include "backends/sdl/SoftwareCanvasRenderer.h"
#include "engine/backend/RecordingRenderer.h"

namespace Quorlan::Tapstride::Backends::Sdl {
struct RenderResources;
}

namespace Quorlan::Tapstride::Backends::Headless {

/// Records each frame's DrawList and draws nothing, so headless frames cost no rasterising.
/// A screenshot renders the last frame with the software path the windowed game uses for its
/// screenshots, so both give the same PNG for the same frame.
class HeadlessRenderer final : public Engine::RecordingRenderer {
public:
    explicit HeadlessRenderer(Sdl::RenderResources& shared) : resources(&shared) {}

    void SaveScreenshot(const std::filesystem::path& file) override;

    /// The pixels of the last screenshot (tests read them); null before the first.
    [[nodiscard]] const Sdl::SoftwareCanvasRenderer* screenshotCanvas() const { return canvas.get(); }

private:
    Sdl::RenderResources* resources;
    std::unique_ptr<Sdl::SoftwareCanvasRenderer> canvas; // made on the first screenshot
};

} // namespace Quorlan::Tapstride::Backends::Headless
