/*
 * Opens the window at a size taken from the first display and switches it by hand between framed
 * and borderless. The video subsystem is a member built before the constructor body runs, so it is
 * shut down again if creating the window throws. ToggleFullscreen keeps the framed rectangle in
 * `windowed`, which the next call uses to go back.
 */
#include "backends/sdl/SdlWindow.h"

#include <stdexcept>
#include <string>

#include <SDL2/SDL_image.h>

#include "backends/sdl/WindowSizing.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaling.h"

namespace Quorlan::Tapstride::Backends::Sdl {

// When this throws, the destructor does not run, so SDL_QuitSubSystem is called only for a start
// that succeeded.
SdlWindow::VideoSubsystem::VideoSubsystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("No video: ") + SDL_GetError());
    }
}

SdlWindow::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// Needs video to be running already, since it asks display 0 for the area left free by taskbars
// and the like.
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

void SdlWindow::ToggleFullscreen() {
    SDL_Window* window = handle.get();
    if (isFullscreen) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowResizable(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowed.w, windowed.h);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
        isFullscreen = false;
        return;
    }
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect bounds{};
    // Checked before anything is changed, so a failure leaves the window and isFullscreen as they
    // were.
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
        Engine::Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
        return;
    }
    // Must be read before the changes below, or the borderless rectangle would be saved and the
    // old place lost.
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
    // A window manager that would keep a resizable window inside its work area gets no say.
    SDL_SetWindowResizable(window, SDL_FALSE);
    SDL_SetWindowBordered(window, SDL_FALSE);
    // The display's own origin matters: one to the right of a 1920-wide main display usually
    // starts at x = 1920, not 0.
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    SDL_RaiseWindow(window);
    isFullscreen = true;
}

void SdlWindow::SetIcon(const std::filesystem::path& png) {
    SDL_Surface* picture = IMG_Load(png.string().c_str());
    if (picture == nullptr) {
        Engine::Log::Warning("No window icon from " + png.string() + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(handle.get(), picture);
    // SDL keeps its own copy of the icon, so the picture can be freed at once.
    SDL_FreeSurface(picture);
}

} // namespace Quorlan::Tapstride::Backends::Sdl
