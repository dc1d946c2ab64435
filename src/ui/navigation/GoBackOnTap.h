#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace Quorlan::Tapstride::Helpers::UI {

/// On the dimmed area around a window: a tap beside the window closes it and shows the one below, as the
/// phone's back button would. Needs a raycast target on its object to be hit at all.
class GoBackOnTap final : public Engine::ComponentOf<GoBackOnTap>, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

} // namespace Quorlan::Tapstride::Helpers::UI
