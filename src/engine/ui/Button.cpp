/*
 * Raises onClick for a left click, provided the button is enabled, active and interactable.
 */
#include "engine/ui/Button.h"

namespace Quorlan::Tapstride::Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace Quorlan::Tapstride::Engine
