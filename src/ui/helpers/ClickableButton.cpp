/*
 * Turns a pointer click on this element into calls on the receivers found on `ui`. Clicks from
 * buttons other than left and right are dropped before `ui` is checked, so they never log the
 * missing-target error.
 */
#include "ui/helpers/ClickableButton.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceMap.h"
#include "ui/helpers/IClickableButtons.h"

namespace Engine = Quorlan::Tapstride::Engine;

void ClickableButton::OnPointerClick(Engine::PointerEventData& eventData) {
    const bool left = eventData.button == Engine::InputButton::Left;
    if (!left && eventData.button != Engine::InputButton::Right) return;
    if (ui == nullptr) {
        Engine::Log::Error("ClickableButton on '" + gameObject().name() + "' has no object to send its clicks to");
        return;
    }
    // Collected first: a receiver may remove components of the object (or the object) while it handles it.
    for (IClickableButtons* receiver : ui->GetComponents<IClickableButtons>()) {
        // Every other button has returned by now, so not left means right.
        if (left) {
            receiver->OnLeftClickItem();
        } else {
            receiver->OnRightClickItem();
        }
    }
}

void ClickableButton::RemapReferences(const Engine::ReferenceMap& map) { map.Remap(ui); }
