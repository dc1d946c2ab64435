/*
 * Turns touches, the right and middle mouse buttons and the wheel into calls on UI handlers.
 * Process feeds buttons and fingers to Press, Move and Release, which raycast for the object hit,
 * update the hover and send events. Their shared memory is a PointerState for each pair of pointer
 * id and button, and Sync copies its targets into the event data that handlers receive. A gesture
 * has to begin with Press: Move and Release do nothing on a state that is not pressed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/EngineContext.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/UIRaycaster.h"

namespace Quorlan::Tapstride::Engine {

namespace {
struct EnabledList {
    std::vector<EventSystem*> systems;
};

// The list belongs to the current EngineContext and keeps the order of enabling.
std::vector<EventSystem*>& EnabledSystems() {
    return EngineContext::Current().Get<EnabledList>().systems;
}

// An object counts as its own ancestor; a null object has none, so the answer is false.
bool IsSameOrAncestor(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* at = object; at; at = at->parent())
        if (at == ancestor) return true;
    return false;
}
} // namespace

EventSystem* EventSystem::current() {
    auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    auto& systems = EnabledSystems();
    // If this was the front entry, the next one in order becomes current().
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    // Fingers held while the system goes away are forgotten, not released: nothing gets a late click.
    pointers.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A selection change made from inside OnDeselect or OnSelect is ignored, which rules out
    // recursion.
    if (selecting || object == selected.get()) return;
    selecting = true;
    PointerEventData data;
    if (GameObject* old = selected.get()) {
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    // OnDeselect still sees the old object as selected; OnSelect already sees the new one.
    selected = object;
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting = false;
}

// A pressed pointer answers from the hover target that its last Press or Move found. Without a
// press only pointer 0 can be over anything, by a new raycast at the mouse position.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& state : pointers)
        if (state.pointerId == pointerId && state.pressed) return state.enter.get() != nullptr;
    return pointerId == 0 && UIRaycaster::RaycastTop(Input::mousePosition()) != nullptr;
}

// States stay in the list after a release, so lastPress and the click count carry over to the next
// tap. Adding a state can move the vector's storage, so don't hold the returned reference across a
// call that may add another.
EventSystem::PointerState& EventSystem::StateFor(int pointerId, InputButton button) {
    for (auto& state : pointers)
        if (state.pointerId == pointerId && state.button == button) return state;
    PointerState& state = pointers.emplace_back();
    state.pointerId = pointerId;
    state.button = button;
    return state;
}

void EventSystem::Sync(PointerState& state) {
    state.data.pointerEnter = state.enter.get();
    state.data.pointerPress = state.press.get();
    state.data.rawPointerPress = state.rawPress.get();
    state.data.pointerDrag = state.drag.get();
    state.data.used = false;
}

void EventSystem::Process() {
    ProcessTouches();
    ProcessMouseButton(InputButton::Right);
    ProcessMouseButton(InputButton::Middle);
    ProcessScroll();
}

void EventSystem::ProcessScroll() {
    const Vector2 notches = Input::mouseScrollDelta();
    if (notches.x == 0 && notches.y == 0) return;
    GameObject* hit = UIRaycaster::RaycastTop(Input::mousePosition());
    if (!hit) return;
    // The wheel has no press, so it uses event data of its own and leaves the pointer states
    // alone.
    PointerEventData data;
    data.position = Input::mousePosition();
    data.scrollDelta = notches;
    data.pointerCurrentRaycast = hit;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::ProcessTouches() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        PointerState& state = StateFor(touch.fingerId, InputButton::Left);
        switch (touch.phase) {
        case TouchPhase::Began: Press(state, touch.position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: Move(state, touch.position); break;
        case TouchPhase::Ended:
            // This last Move brings position, hover and drag up to the point where the finger
            // lifted, because Release works from data.position.
            Move(state, touch.position);
            Release(state, true);
            break;
        case TouchPhase::Canceled: Release(state, false); break;
        }
    }
}

void EventSystem::ProcessMouseButton(InputButton button) {
    // The primary button arrives as finger 0; the others only through the mouse state.
    int index = static_cast<int>(button);
    PointerState& state = StateFor(0, button);
    Vector2 position = Input::mousePosition();
    if (Input::GetMouseButtonDown(index)) {
        Press(state, position);
    } else if (Input::GetMouseButton(index)) {
        Move(state, position);
    }
    // Tested apart from the down branch, so a button that goes down and up within one frame still
    // gets both Press and Release.
    if (Input::GetMouseButtonUp(index)) {
        Move(state, position);
        Release(state, true);
    }
}

// Hover and selection change before OnPointerDown is sent. The press target is the object that
// took OnPointerDown or, failing that, the click handler found for the hit; the drag target is
// looked up separately and may be a different object.
void EventSystem::Press(PointerState& state, Vector2 position) {
    if (state.pressed) Release(state, false); // a release we never saw
    state.pressed = true;
    PointerEventData& data = state.data;
    data.button = state.button;
    data.pointerId = state.pointerId;
    data.position = position;
    data.pressPosition = position;
    data.delta = {};
    data.dragging = false;
    data.eligibleForClick = true;

    GameObject* hit = UIRaycaster::RaycastTop(position);
    data.pointerCurrentRaycast = hit;
    HoverTo(state, hit);

    // Pressing elsewhere moves the selection to what was pressed (or clears it).
    SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(hit));

    // The last Release cleared the press and drag targets, so OnPointerDown sees them as null; the
    // Sync at the end fills them in for later events.
    Sync(state);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    double now = Time::realtimeSinceStartup();
    // Time runs from the previous press, not the first: presses on one object at 10.00, 10.25 and
    // 10.50 seconds count 1, 2 and 3.
    bool repeat = pressed && pressed == state.lastPress.get() && now - data.clickTime < MultiClickSeconds;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = now;

    state.press = pressed;
    state.rawPress = hit;
    state.drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    Sync(state);
}

void EventSystem::Move(PointerState& state, Vector2 position) {
    if (!state.pressed) return;
    PointerEventData& data = state.data;
    data.delta = position - data.position;
    data.position = position;
    GameObject* hit = UIRaycaster::RaycastTop(position);
    data.pointerCurrentRaycast = hit;
    HoverTo(state, hit);

    GameObject* dragged = state.drag.get();
    if (!dragged) return;
    Sync(state);
    // Travel is measured from the press point, not from the last frame: with a threshold of 10, a
    // press at (100, 100) starts to drag at (106, 108). OnBeginDrag still sees dragging as false,
    // and once set it stays on even if the pointer comes back.
    if (!data.dragging && Vector2::Distance(data.pressPosition, position) >= dragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag of something else (a scroll view under a button) takes the press away: no click follows.
    if (GameObject* pressed = state.press.get(); pressed && pressed != dragged) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        state.press = nullptr;
        state.rawPress = nullptr;
    }
    // A press target that is also the drag target keeps its eligibility, so lifting over it can
    // still click.
    data.eligibleForClick = data.eligibleForClick && state.press.get() != nullptr;
    Sync(state);
    // A pointer held still during a drag sends no OnDrag.
    if (data.delta.sqrMagnitude() > 0) {
        ExecuteEvents::Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(PointerState& state, bool allowClick) {
    if (!state.pressed) return;
    PointerEventData& data = state.data;
    Sync(state);
    GameObject* pressed = state.press.get();
    if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    // Click handlers are compared, not the graphics hit, so pressing one child of a button and
    // lifting over another still clicks the button.
    GameObject* clickTarget =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(UIRaycaster::RaycastTop(data.position));
    if (allowClick && pressed && pressed == clickTarget && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (GameObject* dragged = state.drag.get(); dragged && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }

    // Null when a drag took the press away, so the next press starts again at a count of 1.
    state.lastPress = pressed;
    state.press = nullptr;
    state.rawPress = nullptr;
    state.drag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
    // A lifted finger is over nothing.
    HoverTo(state, nullptr);
    state.pressed = false;
    Sync(state);
}

void EventSystem::HoverTo(PointerState& state, GameObject* target) {
    GameObject* old = state.enter.get();
    if (old == target) return;
    PointerEventData& data = state.data;
    // Exit and enter stop at the deepest object both lie under, which the pointer never left.
    GameObject* common = old;
    // Going from A/B/C to A/B/D, common climbs from C to B: C gets exit, D gets enter, A and B get
    // nothing. With a null target common ends as null and the exits run up to the root.
    while (common && !IsSameOrAncestor(common, target))
        common = common->parent();
    Sync(state);
    for (GameObject* at = old; at && at != common; at = at->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(at, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Exit handlers see the old object as pointerEnter, enter handlers the new one.
    state.enter = target;
    Sync(state);
    for (GameObject* at = target; at && at != common; at = at->parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(at, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

} // namespace Quorlan::Tapstride::Engine
