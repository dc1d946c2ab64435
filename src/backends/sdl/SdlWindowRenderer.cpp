#include "backends/sdl/SdlWindowRenderer.h"

#include <stdexcept>
#include <string>

#include "backends/sdl/RenderResources.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Backends::Sdl {

SdlWindowRenderer::SdlWindowRenderer(SDL_Window& window, RenderResources& resources) : resources(&resources) {
    // Sprites are drawn at the size they are shown, but HiDPI and letterboxing still scale them a little.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    device.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!device) {
        Engine::Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        device.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!device) {
        throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device.get(), &info) == 0) {
        isAccelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        // The software renderer reports vsync but does not wait for the display, so it is paced by us.
        hasVsync = isAccelerated && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Engine::Log::Info(std::string("Renderer: ") + info.name + (hasVsync ? ", vsync" : ", no vsync"));
    }
    drawer = std::make_unique<DrawListRenderer>(*device, resources.sprites, resources.fonts);
}

Engine::PixelSize SdlWindowRenderer::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    return {width, height};
}

void SdlWindowRenderer::Render(const Engine::DrawList& list) {
    // A new drawable size has no pixels of the old frame worth keeping.
    if (Engine::PixelSize size = WindowSize(); size != presentedSize) Invalidate();
    RecordingRenderer::Render(list);
}

void SdlWindowRenderer::Present(const Engine::DrawList& list) {
    presentedSize = WindowSize();
    drawer->Draw(list, Engine::CanvasScaling::Fit(presentedSize));
    SDL_RenderPresent(device.get());
}

void SdlWindowRenderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!screenshots) {
        screenshots = std::make_unique<SoftwareCanvasRenderer>(*resources);
    }
    screenshots->Render(lastFrame());
    screenshots->SavePng(file);
}

} // namespace Quorlan::Tapstride::Backends::Sdl
