#include "backends/sdl/SdlWindowRenderer.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "backends/sdl/RenderResources.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {

// Long enough to pass over the sizes a window goes through while dragged, short enough not to be seen.
constexpr std::uint32_t ResizeSettleMilliseconds = 250;

/// What the current GL context says draws it, or empty when the renderer is not GL.
std::string GlRendererName(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

RendererPtr MakeDevice(SDL_Window& window, RendererChoice choice) {
    RendererPtr device;
    if (choice != RendererChoice::Software) {
        device.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!device) {
            Engine::Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        } else if (choice == RendererChoice::Auto) {
            // A GL driver that rasterises on the CPU is several times slower than SDL's own software
            // renderer at what this game draws.
            if (std::string gl = GlRendererName(*device); IsCpuRasterizer(gl)) {
                Engine::Log::Info("The GL driver (" + gl + ") draws on the CPU: using the software renderer");
                device.reset();
            }
        }
    }
    if (!device) {
        // SDL's software renderer draws into the window's surface, which SDL by default shows through a GL
        // texture: with no GPU that loads the GL driver and draws every present a second time on the CPU.
        // Asked before the first surface is made (SDL decides once); the environment variable still wins.
        // Only on X11, which shows a window's surface by itself (shared memory): other drivers (Wayland) have
        // no way but the texture, and refusing it there would leave the window without a surface at all.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver != nullptr && std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        device.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    }
    return device;
}

} // namespace

SdlWindowRenderer::SdlWindowRenderer(SDL_Window& sdlWindow, RenderResources& shared, RendererChoice choice)
    : resources(&shared) {
    // Sprites are drawn at the size they are shown, but HiDPI and letterboxing still scale them a little.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    device = MakeDevice(sdlWindow, choice);
    if (!device) {
        throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device.get(), &info) == 0) {
        isAccelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        // The software renderer reports vsync but does not wait for the display, so it is paced by us.
        hasVsync = isAccelerated && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Engine::Log::Info(std::string("Renderer: ") + info.name + (hasVsync ? ", vsync" : ", no vsync") + " (chosen " +
                          std::string(ToString(choice)) + ")");
    }
    drawer = std::make_unique<DrawListRenderer>(*device, shared.sprites, shared.fonts, ResizeSettleMilliseconds);
}

Engine::PixelSize SdlWindowRenderer::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    return {width, height};
}

void SdlWindowRenderer::Render(const Engine::DrawList& list) {
    // A new drawable size has no pixels of the old frame worth keeping; a frame drawn with stretched
    // rasters is drawn again until the size holds still and they are made anew.
    const Engine::PixelSize size = WindowSize();
    if (size != presentedSize || drawer->settling()) Invalidate();
    // SDL's software renderer keeps the last frame's pixels in the window's surface: only what changed
    // needs drawing again (a counter that ticks once a second, not the whole screen).
    changedArea.reset();
    if (!isAccelerated && !invalidatePending() && framesPresented() > 0)
        changedArea = drawer->ChangedArea(lastFrame(), list, Engine::CanvasScaling::Fit(size));
    RecordingRenderer::Render(list);
}

void SdlWindowRenderer::Prepare(const Engine::DrawList& upcoming) {
    // Enough to make a few sprites a frame without a frame of the loading screen being seen to stall.
    constexpr double PrepareSecondsPerFrame = 0.004;
    if (!preparing && upcoming.SameAs(prepared)) return;
    preparing = !drawer->Prepare(upcoming, PrepareSecondsPerFrame);
    if (!preparing) prepared.CopyFrom(upcoming);
}

void SdlWindowRenderer::Present(const Engine::DrawList& list) {
    presentedSize = WindowSize();
    if (changedArea && SDL_RectEmpty(&*changedArea)) return; // differs only in what draws nothing
    drawer->Draw(list, Engine::CanvasScaling::Fit(presentedSize), changedArea ? &*changedArea : nullptr);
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
