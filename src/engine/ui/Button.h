#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace Quorlan::Tapstride::Engine {

/// A clickable widget: a primary-button click on an interactable button raises onClick.
class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
public:
    /// Raised on every click while the button is active and interactable. Listeners belong to this
    /// button: a copy made by Instantiate starts with none.
    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace Quorlan::Tapstride::Engine
