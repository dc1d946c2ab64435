/*
 * Turns pointer and selection events into one visual state and fades the target graphic to that
 * state's tint. The event handlers record flags and call RefreshState, which works the state out
 * afresh and skips the fade when that state is already shown. Update makes the same call, so a
 * change that raises no event here still reaches the tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/ReferenceMap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Quorlan::Tapstride::Engine {

// Copies the settings but not the pointer, selection or shown-state flags, so a copy taken
// mid-press starts unpressed. The target pointer is copied as it is and later passed to the map in
// RemapReferences.
Selectable::Selectable(const Selectable& other)
    : Component(other), IPointerDownHandler(other), IPointerUpHandler(other), IPointerEnterHandler(other),
      IPointerExitHandler(other), ISelectHandler(other), IDeselectHandler(other),
      interactableValue(other.interactableValue), transitionValue(other.transitionValue),
      colorsValue(other.colorsValue), target(other.target) {}

void Selectable::interactable(bool value) {
    if (interactableValue == value) return;
    interactableValue = value;
    // Drops a held press, so switching back on before the release does not show Pressed again.
    if (!value) pointerDown = false;
    RefreshState(false);
}

bool Selectable::IsInteractable() const {
    return interactableValue && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority: a selected widget under the pointer shows Selected,
    // not Highlighted, and a press dragged off the widget stops showing Pressed until the pointer
    // returns.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown && pointerInside) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    SelectionState state = currentSelectionState();
    // Until stateShown is set, even Normal counts as new, although shownState starts with that
    // value.
    if (stateShown && state == shownState && !instant) return;
    stateShown = true;
    shownState = state;
    if (transitionValue != Transition::ColorTint || !target) return;
    Color tint = colorsValue.normalColor;
    switch (state) {
    case SelectionState::Normal: tint = colorsValue.normalColor; break;
    case SelectionState::Highlighted: tint = colorsValue.highlightedColor; break;
    case SelectionState::Pressed: tint = colorsValue.pressedColor; break;
    case SelectionState::Selected: tint = colorsValue.selectedColor; break;
    case SelectionState::Disabled: tint = colorsValue.disabledColor; break;
    }
    // Alpha is multiplied as well: 0.4 with a multiplier of 2 gives 0.8.
    Color scaled{tint.r * colorsValue.colorMultiplier, tint.g * colorsValue.colorMultiplier,
                 tint.b * colorsValue.colorMultiplier, tint.a * colorsValue.colorMultiplier};
    target->CrossFadeColor(scaled, instant ? 0.0f : colorsValue.fadeDuration, true, true);
}

void Selectable::Awake() {
    if (!target) target = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    // Cleared so that enabling again starts from neither pressed, hovered nor selected.
    pointerDown = false;
    pointerInside = false;
    selected = false;
    stateShown = false;
    if (target && transitionValue == Transition::ColorTint) target->CrossFadeColor(Color::white(), 0, true, true);
}

void Selectable::Update() {
    RefreshState(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) pointerDown = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Cleared without asking IsInteractable, so a press cannot outlast a group that was turned off
    // while the button was down.
    pointerDown = false;
    RefreshState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    RefreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    RefreshState(false);
}

void Selectable::OnSelect(PointerEventData&) {
    selected = true;
    RefreshState(false);
}

void Selectable::OnDeselect(PointerEventData&) {
    selected = false;
    RefreshState(false);
}

void Selectable::RemapReferences(const ReferenceMap& map) {
    map.Remap(target);
}

} // namespace Quorlan::Tapstride::Engine
