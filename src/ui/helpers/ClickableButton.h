#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

/// Forwards clicks on its element to every IClickableButtons component of another object, `ui`: the primary
/// button as OnLeftClickItem, the secondary button as OnRightClickItem; other buttons do nothing.
class ClickableButton final : public Quorlan::Tapstride::Engine::ComponentOf<ClickableButton>,
                              public Quorlan::Tapstride::Engine::IPointerClickHandler {
public:
    /// The object that receives the clicks (editor field).
    Quorlan::Tapstride::Engine::GameObject* ui = nullptr;

    void OnPointerClick(Quorlan::Tapstride::Engine::PointerEventData& eventData) override;
    void RemapReferences(const Quorlan::Tapstride::Engine::ReferenceMap& map) override;
};
