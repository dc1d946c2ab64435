/*
 * Draws a DrawList into an in-memory target through a viewport fitted once at construction, then
 * flushes SDL's batched commands so the pixels are complete when Render returns.
 */
#include "backends/sdl/SoftwareCanvasRenderer.h"

#include "backends/sdl/RenderResources.h"

namespace Quorlan::Tapstride::Backends::Sdl {

// The target must be built first: the renderer and the viewport both read from it.
SoftwareCanvasRenderer::SoftwareCanvasRenderer(RenderResources& resources)
    : target(static_cast<int>(Engine::CanvasScaling::ReferenceResolution.x),
             static_cast<int>(Engine::CanvasScaling::ReferenceResolution.y)),
      renderer(target.renderer(), resources.sprites, resources.fonts),
      viewport(Engine::CanvasScaling::Fit({target.width(), target.height()})) {}

void SoftwareCanvasRenderer::Render(const Engine::DrawList& list) {
    renderer.Draw(list, viewport);
    SDL_RenderFlush(&target.renderer());
}

} // namespace Quorlan::Tapstride::Backends::Sdl
