/*
 * Turns backend events into the touch, mouse and key state that the getters read. Once per frame,
 * BeginFrame drops finished touches, clears the one-frame flags, then replays the events held over
 * from the previous frame before the new ones. ApplyPointer and ApplyKey let each pointer or key
 * change state once per frame and hold later events back. Everything sits in one InputState
 * fetched from the current EngineContext, so the getters report what the last BeginFrame left.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/BackendEvents.h"
#include "engine/scene/EngineContext.h"

namespace Quorlan::Tapstride::Engine {

namespace {
constexpr int mouseButtons = 3;
// Relies on End being the last KeyCode; a key placed after it would be ignored by ApplyKey and
// read as not pressed.
constexpr std::size_t keyCount = static_cast<std::size_t>(KeyCode::End) + 1;

struct TrackedTouch {
    Touch touch;
    // Base for deltaPosition, so several moves in one frame add up to one delta.
    Vector2 positionAtFrameStart;
    // Seconds since the last reported change; grows over idle frames until BeginFrame hands it out
    // as deltaTime.
    float timeSinceChange = 0;
    bool changedThisFrame = false;
};

struct InputState {
    std::vector<TrackedTouch> touches;
    // Pointer events waiting for the next frame, in arrival order. BeginFrame swaps this with
    // frameEvents, so both vectors keep their storage.
    std::vector<PointerEvent> carried;
    std::vector<PointerEvent> frameEvents;
    std::vector<KeyEvent> carriedKeys;
    std::vector<KeyEvent> frameKeys;
    // Pointers whose phase already changed this frame, and pointers with an event held for the next frame.
    std::vector<int> transitioned;
    std::vector<int> deferred;
    // Held flags last from press to release; the down and up flags beside them last one frame.
    std::array<bool, mouseButtons> mouseHeld{};
    std::array<bool, mouseButtons> mouseDown{};
    std::array<bool, mouseButtons> mouseUp{};
    std::array<bool, keyCount> keyHeld{};
    std::array<bool, keyCount> keyDown{};
    std::array<bool, keyCount> keyUp{};
    std::array<bool, keyCount> keyTransitioned{};
    Vector2 mousePosition;
    Vector2 scroll;
    std::string text;
};

InputState& CurrentInput() {
    return EngineContext::Current().Get<InputState>();
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The pointer returned is valid only until touches next grows or shrinks.
TrackedTouch* FindTouch(InputState& state, int id) {
    for (auto& tracked : state.touches)
        if (tracked.touch.fingerId == id) return &tracked;
    return nullptr;
}

bool IsTransition(const PointerEvent& event) {
    return event.type != PointerEventType::Move;
}

void MarkChanged(TrackedTouch& tracked, Vector2 position, TouchPhase phase) {
    tracked.touch.position = position;
    tracked.touch.deltaPosition = position - tracked.positionAtFrameStart;
    tracked.touch.phase = phase;
    tracked.changedThisFrame = true;
}

void ApplyToTouch(InputState& state, const PointerEvent& event) {
    TrackedTouch* tracked = FindTouch(state, event.pointerId);
    // A finished touch stays listed until the next BeginFrame, but further events must not revive
    // it.
    bool live = tracked && (tracked->touch.phase != TouchPhase::Ended && tracked->touch.phase != TouchPhase::Canceled);
    switch (event.type) {
    case PointerEventType::Down:
        if (event.button != 0 || live) return; // a repeated press of a held finger changes nothing
        state.touches.push_back({});
        tracked = &state.touches.back();
        tracked->touch.fingerId = event.pointerId;
        tracked->positionAtFrameStart = event.position;
        MarkChanged(*tracked, event.position, TouchPhase::Began);
        return;
    case PointerEventType::Move:
        if (!live) return;
        if (tracked->touch.phase == TouchPhase::Began) {
            // Began stays Began for its whole frame; it just starts from where the finger is now.
            tracked->touch.position = event.position;
            // Moving the start along with the finger keeps deltaPosition at zero for the Began
            // frame.
            tracked->positionAtFrameStart = event.position;
        } else if (event.position != tracked->positionAtFrameStart) {
            // The delta runs from the frame's start: from x = 10, moves to 14 and then 17 report
            // 7, not 3.
            MarkChanged(*tracked, event.position, TouchPhase::Moved);
        } else {
            // The finger is back where the frame began, so an earlier move's delta and phase are
            // undone. changedThisFrame stays set, so deltaTime still counts that movement.
            tracked->touch.position = event.position;
            tracked->touch.deltaPosition = {};
            tracked->touch.phase = TouchPhase::Stationary;
        }
        return;
    case PointerEventType::Up:
        if (event.button == 0 && live) MarkChanged(*tracked, event.position, TouchPhase::Ended);
        return;
    case PointerEventType::Cancel:
        if (live) MarkChanged(*tracked, event.position, TouchPhase::Canceled);
        return;
    }
}

void ApplyToMouse(InputState& state, const PointerEvent& event) {
    if (event.pointerId != 0) return;
    // Taken before the button check, so an event whose button is outside 0..2 still moves the
    // mouse.
    state.mousePosition = event.position;
    if (event.button < 0 || event.button >= mouseButtons) return;
    auto button = static_cast<std::size_t>(event.button);
    switch (event.type) {
    case PointerEventType::Down:
        // Down and up flags are raised only when the held state really changes; a repeated press
        // or a stray release raises none.
        if (!state.mouseHeld[button]) state.mouseDown[button] = true;
        state.mouseHeld[button] = true;
        break;
    case PointerEventType::Up:
    case PointerEventType::Cancel:
        if (state.mouseHeld[button]) state.mouseUp[button] = true;
        state.mouseHeld[button] = false;
        break;
    case PointerEventType::Move: break;
    }
}

// Once one event of a pointer is held, its later ones, moves included, must queue behind it or
// they would overtake it. With press, release, move in one frame, the press applies now and the
// other two apply next frame.
void ApplyPointer(InputState& state, const PointerEvent& event) {
    // One phase change per pointer per frame; anything after a second one waits, in order, for the next.
    if (Contains(state.deferred, event.pointerId) ||
        (IsTransition(event) && Contains(state.transitioned, event.pointerId))) {
        if (!Contains(state.deferred, event.pointerId)) state.deferred.push_back(event.pointerId);
        state.carried.push_back(event);
        return;
    }
    // Counts presses of any button, so a primary press after a secondary one in the same frame
    // also waits.
    if (IsTransition(event)) state.transitioned.push_back(event.pointerId);
    ApplyToTouch(state, event);
    ApplyToMouse(state, event);
}

void ApplyKey(InputState& state, const KeyEvent& event) {
    auto key = static_cast<std::size_t>(event.key);
    if (key >= keyCount || event.key == KeyCode::None) return;
    // Tested before the repeat check, because a later event can only be judged against the held
    // state once those before it have applied. Press, release, press in one frame therefore
    // spreads over three frames.
    if (state.keyTransitioned[key]) {
        state.carriedKeys.push_back(event);
        return;
    }
    if (event.down == state.keyHeld[key]) return; // key repeat
    state.keyTransitioned[key] = true;
    state.keyHeld[key] = event.down;
    (event.down ? state.keyDown : state.keyUp)[key] = true;
}
} // namespace

// Also discards events still waiting for the next frame.
void Input::Reset() {
    CurrentInput() = InputState{};
}

void Input::BeginFrame(const BackendEvents& events, float frameSeconds) {
    InputState& state = CurrentInput();
    // Finished touches have now been visible for one whole frame. Removing them shifts the indices
    // of those behind.
    std::erase_if(state.touches, [](const TrackedTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& tracked : state.touches) {
        tracked.positionAtFrameStart = tracked.touch.position;
        tracked.touch.deltaPosition = {};
        tracked.touch.phase = TouchPhase::Stationary;
        // Added before events are applied, so a change in this frame includes this frame's time.
        tracked.timeSinceChange += frameSeconds;
        tracked.changedThisFrame = false;
    }
    state.mouseDown.fill(false);
    state.mouseUp.fill(false);
    state.keyDown.fill(false);
    state.keyUp.fill(false);
    state.keyTransitioned.fill(false);
    state.transitioned.clear();
    // Must be emptied before the replay below, or ApplyPointer would hold the same events back
    // again.
    state.deferred.clear();

    // Swap the held-over events out first: applying them may hold some over again.
    state.frameEvents.swap(state.carried);
    state.carried.clear();
    for (const auto& event : state.frameEvents)
        ApplyPointer(state, event);
    // New events follow the held ones so that each pointer's order survives; if a held event is
    // held again, the new ones queue behind it.
    for (const auto& event : events.pointers)
        ApplyPointer(state, event);
    state.frameEvents.clear();

    state.frameKeys.swap(state.carriedKeys);
    state.carriedKeys.clear();
    for (const auto& event : state.frameKeys)
        ApplyKey(state, event);
    for (const auto& event : events.keys)
        ApplyKey(state, event);
    state.frameKeys.clear();

    for (auto& tracked : state.touches) {
        // At 0.25 s a frame, a finger idle for two frames that moves in the third reports 0.75; an
        // unchanged finger reports 0.
        tracked.touch.deltaTime = tracked.changedThisFrame ? tracked.timeSinceChange : 0.0f;
        if (tracked.changedThisFrame) tracked.timeSinceChange = 0;
    }
    // Overwrites the text that inputString() views, so a view taken earlier must not be kept
    // across frames.
    state.text.assign(events.text);
    state.scroll = events.scroll;
}

int Input::touchCount() {
    return static_cast<int>(CurrentInput().touches.size());
}

// Returns a copy. Touches are in press order, so follow a finger by fingerId rather than by index.
Touch Input::GetTouch(int index) {
    const auto& touches = CurrentInput().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size())
        throw std::out_of_range("touch index " + std::to_string(index) + " out of range (touchCount " +
                                std::to_string(touches.size()) + ")");
    return touches[static_cast<std::size_t>(index)].touch;
}

namespace {
// A button outside 0..2 reads as not pressed.
bool ButtonFlag(const std::array<bool, mouseButtons>& flags, int button) {
    return button >= 0 && button < mouseButtons && flags[static_cast<std::size_t>(button)];
}
bool KeyFlag(const std::array<bool, keyCount>& flags, KeyCode key) {
    auto index = static_cast<std::size_t>(key);
    return index < keyCount && flags[index];
}
} // namespace

bool Input::GetMouseButton(int button) {
    return ButtonFlag(CurrentInput().mouseHeld, button);
}
bool Input::GetMouseButtonDown(int button) {
    return ButtonFlag(CurrentInput().mouseDown, button);
}
bool Input::GetMouseButtonUp(int button) {
    return ButtonFlag(CurrentInput().mouseUp, button);
}
Vector2 Input::mousePosition() {
    return CurrentInput().mousePosition;
}
bool Input::GetKey(KeyCode key) {
    return KeyFlag(CurrentInput().keyHeld, key);
}
bool Input::GetKeyDown(KeyCode key) {
    return KeyFlag(CurrentInput().keyDown, key);
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyFlag(CurrentInput().keyUp, key);
}
Vector2 Input::mouseScrollDelta() {
    return CurrentInput().scroll;
}

std::string_view Input::inputString() {
    return CurrentInput().text;
}

} // namespace Quorlan::Tapstride::Engine
