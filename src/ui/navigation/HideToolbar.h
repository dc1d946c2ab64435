#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Helpers::UI {

/// Placed on a window that must be shown without the toolbar: hides the toolbar while the window is
/// shown, hides it again whenever something else brings it back, and shows it when the window is hidden.
/// A window shown before the toolbar registered hides it at the window's first frame.
class HideToolbar final : public Engine::ComponentOf<HideToolbar> {
public:
    HideToolbar() = default;
    /// A copy (a window made from a template) starts as a new component does, not listening.
    HideToolbar(const HideToolbar& other) : ComponentOf(other) {}

    /// False once the window was shown while no toolbar was there, so that Start hides it.
    bool Hidden = true;

    void OnChangeState(bool state);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void HideTool();

    Engine::Subscription changeState;
};

} // namespace Quorlan::Tapstride::Helpers::UI
