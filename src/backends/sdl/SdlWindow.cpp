#include "backends/sdl/SdlWindow.h"

#include <stdexcept>
#include <string>

#include "backends/sdl/WindowSizing.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaling.h"

namespace Quorlan::Tapstride::Backends::Sdl {

SdlWindow::VideoSubsystem::VideoSubsystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("No video: ") + SDL_GetError());
    }
}

SdlWindow::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
WindowSize InitialSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        Engine::Log::Warning(std::string("Display size unknown, opening at the reference size: ") + SDL_GetError());
        return {static_cast<int>(Engine::CanvasScaling::ReferenceResolution.x),
                static_cast<int>(Engine::CanvasScaling::ReferenceResolution.y)};
    }
    return FitPortraitWindow(usable.w, usable.h);
}
} // namespace

SdlWindow::SdlWindow(const char* title) {
    WindowSize size = InitialSize();
    handle.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!handle) {
        throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    }
    // Small enough for any laptop, large enough that text stays readable.
    SDL_SetWindowMinimumSize(handle.get(), 320, 480);
}

Engine::PixelSize SdlWindow::SizeInPoints() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(handle.get(), &width, &height);
    return {width, height};
}

bool SdlWindow::fullscreen() const {
    return (SDL_GetWindowFlags(handle.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(handle.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Engine::Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
    }
}

} // namespace Quorlan::Tapstride::Backends::Sdl
