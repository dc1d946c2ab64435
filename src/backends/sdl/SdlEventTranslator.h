#pragma once

#include <SDL2/SDL_events.h>

#include <vector>

#include "engine/backend/BackendEvents.h"
#include "engine/backend/PixelSize.h"
#include "engine/ui/CanvasScaling.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// What the backend itself must do about an event, beyond what the game is told.
enum class WindowRequest { None, ToggleFullscreen };

/// Turns SDL events into the engine's backend events.
///
/// Mouse and fingers become pointers in canvas units (the mouse is pointer 0; fingers take the
/// lowest free number). Focus and minimise become the app's focus and pause events, each reported
/// only when it changes; closing reports focus loss and pause first, so the game saves before it
/// is asked to quit. Losing focus cancels every pointer still down, since its release may never
/// arrive. Touches that SDL mirrors as mouse events (and the reverse) are dropped, so one finger
/// is never two pointers.
class SdlEventTranslator {
public:
    /// `windowPoints` is the window's size in the units SDL reports pointer positions in (points,
    /// not HiDPI pixels); the canvas is fitted into it as the UI fits it into the drawable.
    WindowRequest Translate(const SDL_Event& event, Engine::PixelSize windowPoints, Engine::BackendEvents& into);

    [[nodiscard]] bool focused() const { return hasFocus; }
    [[nodiscard]] bool paused() const { return isPaused; }

private:
    struct Finger {
        SDL_TouchID touch = 0;
        SDL_FingerID finger = 0;
        int pointerId = 0;
    };

    void Pointer(Engine::BackendEvents& into, Engine::PointerEventType type, int pointerId, Engine::Vector2 canvas,
                 int button) const;
    void Mouse(const SDL_Event& event, const Engine::CanvasScaling& canvas, Engine::BackendEvents& into);
    void Touch(const SDL_Event& event, Engine::PixelSize windowPoints, const Engine::CanvasScaling& canvas,
               Engine::BackendEvents& into);
    void Key(const SDL_KeyboardEvent& event, Engine::BackendEvents& into) const;
    /// Wheel notches, at the mouse's last position (where the event system looks for a scroll view).
    void Wheel(const SDL_MouseWheelEvent& event, Engine::BackendEvents& into) const;
    void Window(const SDL_WindowEvent& event, Engine::BackendEvents& into);
    void Focus(bool gained, Engine::BackendEvents& into);
    void Pause(bool paused, Engine::BackendEvents& into);
    void Quit(Engine::BackendEvents& into);
    int FreePointerId() const;

    std::vector<Finger> fingers;
    unsigned mouseButtonsDown = 0; // bit n: button n (0 primary, 1 secondary, 2 middle)
    Engine::Vector2 lastMouse;
    // The game starts unfocused, so the first focus the window gets is reported to it.
    bool hasFocus = false;
    bool isPaused = false;
    bool quitSent = false;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
