/*
 * Renders the last recorded frame to a PNG on request, creating the canvas once and reusing it
 * afterwards.
 */
#include "backends/headless/HeadlessRenderer.h"

namespace Quorlan::Tapstride::Backends::Headless {

void HeadlessRenderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!canvas) {
        canvas = std::make_unique<Sdl::SoftwareCanvasRenderer>(*resources);
    }
    canvas->Render(lastFrame());
    canvas->SavePng(file);
}

} // namespace Quorlan::Tapstride::Backends::Headless
