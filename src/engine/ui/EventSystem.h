#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/events/PointerEventData.h"

namespace Quorlan::Tapstride::Engine {

/// Turns this frame's touches and mouse buttons into pointer events on the UI: pointer down, up and
/// click, enter and exit, select and deselect, and begin-drag, drag and end-drag, each delivered to the
/// handler interfaces (EventHandlers.h) of the frontmost object hit or its nearest ancestor that has
/// one. A click needs the press and the release on the same object, and no drag in between.
///
/// One event system serves the whole UI: the first one enabled is current(). The UI system runs it
/// once per frame before any Update, so screens see this frame's clicks in their Update.
class EventSystem final : public ComponentOf<EventSystem> {
public:
    /// Seconds between two clicks on the same object for the second to count as a repeat.
    static constexpr double MultiClickSeconds = 0.3;

    [[nodiscard]] static EventSystem* current();

    [[nodiscard]] GameObject* currentSelectedGameObject() const { return selected.get(); }
    /// Sends deselect to the old selection and select to the new one; null clears the selection.
    void SetSelectedGameObject(GameObject* object);

    /// Canvas units a pressed pointer must travel before it counts as dragging.
    [[nodiscard]] float pixelDragThreshold() const { return dragThreshold; }
    void pixelDragThreshold(float value) { dragThreshold = value; }

    /// True when the pointer (0: the mouse or first finger) is over a UI graphic that takes hits.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = 0) const;

    /// Delivers the events of this frame's input. Called by the UI system; tests may call it directly.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        int pointerId = 0;
        InputButton button = InputButton::Left;
        bool pressed = false;
        PointerEventData data;
        ObjectRef<GameObject> enter;
        ObjectRef<GameObject> press;
        ObjectRef<GameObject> rawPress;
        ObjectRef<GameObject> drag;
        ObjectRef<GameObject> lastPress;
    };

    PointerState& StateFor(int pointerId, InputButton button);
    /// Copies the live targets into the event data handed to handlers.
    static void Sync(PointerState& state);
    void Press(PointerState& state, Vector2 position);
    void Move(PointerState& state, Vector2 position);
    void Release(PointerState& state, bool allowClick);
    void HoverTo(PointerState& state, GameObject* target);
    void ProcessTouches();
    /// The wheel goes to the nearest handler at or above what is under the mouse.
    void ProcessScroll();
    void ProcessMouseButton(InputButton button);

    std::vector<PointerState> pointers;
    ObjectRef<GameObject> selected;
    float dragThreshold = 10;
    bool selecting = false;
};

} // namespace Quorlan::Tapstride::Engine
