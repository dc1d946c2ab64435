/*
 * Fits the canvas to the given window size, then hands each SDL event to a handler that appends to
 * the caller's BackendEvents. The held-button mask, the finger list and the last mouse position
 * carry over between calls, so events must come in the order SDL queued them. Losing focus cancels
 * what is held and empties the mask and the list, after which a release with no recorded press is
 * ignored. Quitting runs through the same focus and pause steps before adding its own event.
 */
#include "backends/sdl/SdlEventTranslator.h"

#include <algorithm>

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {

/// SDL's mouse buttons as the engine numbers them; -1 for buttons the game has no use for.
int EngineButton(Uint8 sdlButton) {
    // SDL counts left 1, middle 2, right 3, so middle and right change places here. The result is
    // also the bit index used in mouseButtonsDown.
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

Engine::KeyCode EngineKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Engine::KeyCode::Escape; // a phone's back key
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Engine::KeyCode::Return;
    case SDLK_BACKSPACE: return Engine::KeyCode::Backspace;
    case SDLK_DELETE: return Engine::KeyCode::Delete;
    case SDLK_TAB: return Engine::KeyCode::Tab;
    case SDLK_LEFT: return Engine::KeyCode::LeftArrow;
    case SDLK_RIGHT: return Engine::KeyCode::RightArrow;
    case SDLK_HOME: return Engine::KeyCode::Home;
    case SDLK_END: return Engine::KeyCode::End;
    default: return Engine::KeyCode::None;
    }
}

/// Keys whose auto-repeat edits text; repeating any other key (Escape closing window after window) would not help.
bool RepeatsWhenHeld(Engine::KeyCode key) {
    return key == Engine::KeyCode::Backspace || key == Engine::KeyCode::Delete || key == Engine::KeyCode::LeftArrow ||
           key == Engine::KeyCode::RightArrow;
}

} // namespace

WindowRequest SdlEventTranslator::Translate(const SDL_Event& event, Engine::PixelSize windowPoints,
                                            Engine::BackendEvents& into) {
    Engine::CanvasScaling canvas = Engine::CanvasScaling::Fit(windowPoints);
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: Mouse(event, canvas, into); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: Touch(event, windowPoints, canvas, into); break;
    case SDL_KEYDOWN:
        // Handled before Key, so the press is not passed on as a game key. Auto-repeats ask for
        // nothing, otherwise holding F11 would flip the window back and forth.
        if (event.key.keysym.sym == SDLK_F11) {
            return event.key.repeat == 0 ? WindowRequest::ToggleFullscreen : WindowRequest::None;
        }
        Key(event.key, into);
        break;
    case SDL_KEYUP: Key(event.key, into); break;
    // Appended, not assigned: several text events in one poll join up in typing order.
    case SDL_TEXTINPUT: into.text += event.text.text; break;
    case SDL_MOUSEWHEEL: Wheel(event.wheel, into); break;
    case SDL_WINDOWEVENT: Window(event.window, into); break;
    case SDL_APP_WILLENTERBACKGROUND: Pause(true, into); break;
    case SDL_APP_DIDENTERFOREGROUND: Pause(false, into); break;
    case SDL_APP_TERMINATING:
    case SDL_QUIT: Quit(into); break;
    default: break;
    }
    return WindowRequest::None;
}

void SdlEventTranslator::Pointer(Engine::BackendEvents& into, Engine::PointerEventType type, int pointerId,
                                 Engine::Vector2 canvas, int button) const {
    into.pointers.push_back({type, pointerId, canvas, button});
}

void SdlEventTranslator::Mouse(const SDL_Event& event, const Engine::CanvasScaling& canvas,
                               Engine::BackendEvents& into) {
    if (event.type == SDL_MOUSEMOTION) {
        // Leaves before lastMouse is written, so a finger's mirrored motion does not shift the
        // position that later Cancel events carry.
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        lastMouse = canvas.WindowToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        Pointer(into, Engine::PointerEventType::Move, 0, lastMouse, 0);
        return;
    }
    // The event is a union: its button member may be read only now that motion events have
    // returned above.
    int button = EngineButton(event.button.button);
    // Also keeps a negative button away from the shift below, which would be undefined for -1.
    if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) {
        return;
    }
    lastMouse = canvas.WindowToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
    unsigned bit = 1u << button;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseButtonsDown |= bit;
        Pointer(into, Engine::PointerEventType::Down, 0, lastMouse, button);
    } else if ((mouseButtonsDown & bit) != 0) {
        // A release without its press (pressed before a focus loss cancelled it) means nothing now.
        mouseButtonsDown &= ~bit;
        Pointer(into, Engine::PointerEventType::Up, 0, lastMouse, button);
    }
}

// Counts upwards until no finger holds the id. With the left button held and fingers on 1 and 2 it
// returns 3; once the finger on 1 lifts, the next one gets 1 again.
int SdlEventTranslator::FreePointerId() const {
    // The mouse is pointer 0; a finger takes 0 only while the mouse is not holding it.
    for (int id = (mouseButtonsDown & 1u) != 0 ? 1 : 0;; ++id) {
        bool taken = std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.pointerId == id; });
        if (!taken) {
            return id;
        }
    }
}

void SdlEventTranslator::Touch(const SDL_Event& event, Engine::PixelSize windowPoints,
                               const Engine::CanvasScaling& canvas, Engine::BackendEvents& into) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    // Finger positions are fractions of the window.
    Engine::Vector2 position = canvas.WindowToCanvas(
        {touch.x * static_cast<float>(windowPoints.width), touch.y * static_cast<float>(windowPoints.height)});
    // A finger is matched by device and finger id together, since two touch devices could use the
    // same finger id.
    auto known = std::find_if(fingers.begin(), fingers.end(),
                              [&](const Finger& f) { return f.touch == touch.touchId && f.finger == touch.fingerId; });
    if (event.type == SDL_FINGERDOWN) {
        // A second press from a finger already listed keeps its pointer id instead of taking a new
        // one.
        if (known == fingers.end()) {
            // FreePointerId runs before the entry is added, so the new finger does not count as
            // holding an id. The push may move the vector's storage, hence the fresh iterator
            // afterwards.
            fingers.push_back({touch.touchId, touch.fingerId, FreePointerId()});
            known = fingers.end() - 1;
        }
        Pointer(into, Engine::PointerEventType::Down, known->pointerId, position, 0);
        return;
    }
    if (known == fingers.end()) {
        return; // a finger that went down before a focus loss cancelled it
    }
    if (event.type == SDL_FINGERMOTION) {
        Pointer(into, Engine::PointerEventType::Move, known->pointerId, position, 0);
    } else {
        // Queued before the erase, which invalidates `known` and frees the id for the next finger.
        Pointer(into, Engine::PointerEventType::Up, known->pointerId, position, 0);
        fingers.erase(known);
    }
}

void SdlEventTranslator::Wheel(const SDL_MouseWheelEvent& event, Engine::BackendEvents& into) const {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // Natural scrolling reports the wheel flipped; the game wants the turn of the wheel itself.
    const float flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    // Notches add up over a poll: two normal events with y = 1 give 2, while a flipped one with y
    // = 1 adds -1.
    into.scroll += Engine::Vector2{flip * static_cast<float>(event.x), flip * static_cast<float>(event.y)};
}

void SdlEventTranslator::Key(const SDL_KeyboardEvent& event, Engine::BackendEvents& into) const {
    Engine::KeyCode key = EngineKey(event.keysym.sym);
    // A held Escape gives one press and one release, a held Backspace another press for each
    // repeat. Keys without a mapping stop here; the characters they type arrive through
    // SDL_TEXTINPUT.
    if (key == Engine::KeyCode::None || (event.repeat != 0 && !RepeatsWhenHeld(key))) {
        return;
    }
    into.keys.push_back({key, event.type == SDL_KEYDOWN});
}

void SdlEventTranslator::Window(const SDL_WindowEvent& event, Engine::BackendEvents& into) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Focus(true, into); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Focus(false, into); break;
    // One change can bring several of these events, such as hidden and minimised; Pause lets only
    // the first through.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: Pause(true, into); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: Pause(false, into); break;
    default: break;
    }
}

void SdlEventTranslator::Focus(bool gained, Engine::BackendEvents& into) {
    if (gained == hasFocus) {
        return;
    }
    hasFocus = gained;
    if (!gained) {
        for (const Finger& finger : fingers) {
            // Finger keeps no position of its own, so its Cancel carries the mouse's last one and
            // does not tell where the finger was.
            Pointer(into, Engine::PointerEventType::Cancel, finger.pointerId, lastMouse, 0);
        }
        fingers.clear();
        // One Cancel covers the whole mouse: with left and right held the mask is 3, yet pointer 0
        // is cancelled once. Clearing the mask makes Mouse ignore the releases that may still
        // follow.
        if (mouseButtonsDown != 0) {
            Pointer(into, Engine::PointerEventType::Cancel, 0, lastMouse, 0);
            mouseButtonsDown = 0;
        }
    }
    into.app.push_back(gained ? Engine::AppEvent::FocusGained : Engine::AppEvent::FocusLost);
}

void SdlEventTranslator::Pause(bool paused, Engine::BackendEvents& into) {
    // isPaused starts false, so the first SHOWN event of a new window reports no Resumed.
    if (paused == isPaused) {
        return;
    }
    isPaused = paused;
    into.app.push_back(paused ? Engine::AppEvent::Paused : Engine::AppEvent::Resumed);
}

void SdlEventTranslator::Quit(Engine::BackendEvents& into) {
    // The flag is not reset anywhere, so a second close request adds nothing.
    if (quitSent) {
        return;
    }
    quitSent = true;
    // From a focused, running window this yields FocusLost, Paused, QuitRequested; if it is
    // already unfocused and paused, just QuitRequested.
    Focus(false, into);
    Pause(true, into);
    into.app.push_back(Engine::AppEvent::QuitRequested);
}

} // namespace Quorlan::Tapstride::Backends::Sdl
