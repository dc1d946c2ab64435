#pragma once

#include <filesystem>

#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/SoftwareTarget.h"

namespace Quorlan::Tapstride::Backends::Sdl {

struct RenderResources;

/// Renders DrawLists at the 640 x 960 reference size with SDL's software renderer, into memory.
///
/// This is how screenshots are made by both backends: the same code, the same rasteriser and the
/// same size whatever the window is, so the headless and the windowed game give identical PNGs.
class SoftwareCanvasRenderer {
public:
    explicit SoftwareCanvasRenderer(RenderResources& resources);

    void Render(const Engine::DrawList& list);
    /// Writes what was last rendered; throws std::runtime_error naming the file when it cannot.
    void SavePng(const std::filesystem::path& file) const { target.SavePng(file); }

    [[nodiscard]] const SoftwareTarget& pixels() const { return target; }
    [[nodiscard]] const DrawListRenderer& drawer() const { return renderer; }

private:
    SoftwareTarget target;
    DrawListRenderer renderer;
    Engine::CanvasScaling viewport;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
