#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/RendererChoice.h"
#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/SoftwareCanvasRenderer.h"
#include "engine/backend/RecordingRenderer.h"

namespace Quorlan::Tapstride::Backends::Sdl {

struct RenderResources;

/// Draws each changed frame in the window: on the GPU with vsync when the machine has one, else with
/// SDL's software renderer (also when the GPU driver is a CPU rasteriser, or when asked). The canvas is
/// letterboxed into the drawable (HiDPI pixels).
///
/// Keeps the last DrawList, and a screenshot renders it again through the software path at the
/// reference size, so screenshots do not depend on the window's size or the GPU, and match the
/// headless backend's byte for byte.
class SdlWindowRenderer final : public Engine::RecordingRenderer {
public:
    /// Throws std::runtime_error when no renderer at all can be made for the window.
    SdlWindowRenderer(SDL_Window& sdlWindow, RenderResources& shared, RendererChoice choice = RendererChoice::Auto);

    void Render(const Engine::DrawList& list) override;
    /// A few milliseconds a frame of making what `upcoming` needs, until all of it is ready.
    void Prepare(const Engine::DrawList& upcoming) override;
    void SaveScreenshot(const std::filesystem::path& file) override;
    /// The drawable size in pixels.
    [[nodiscard]] Engine::PixelSize WindowSize() const override;

    /// False when presenting does not wait for the display, so the backend paces frames itself.
    [[nodiscard]] bool vsync() const { return hasVsync; }
    [[nodiscard]] bool accelerated() const { return isAccelerated; }
    /// The last frame was presented, or there is still something to make ready: no time to sleep.
    [[nodiscard]] bool busy() const { return lastFramePresented() || preparing; }

protected:
    void Present(const Engine::DrawList& list) override;

private:
    RenderResources* resources;
    RendererPtr device;
    std::unique_ptr<DrawListRenderer> drawer;
    std::unique_ptr<SoftwareCanvasRenderer> screenshots; // made on the first screenshot
    Engine::PixelSize presentedSize;
    std::optional<SDL_Rect> changedArea; // what the coming Present draws; nothing: all of it
    Engine::DrawList prepared; // the last list handed to Prepare that is wholly ready
    bool preparing = false;
    bool hasVsync = false;
    bool isAccelerated = false;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
