#pragma once

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {

/// Base of the components that set rects in the frame's layout phase (size fitters, layout groups,
/// scroll views). While enabled on an active object each is known to the layout pass, which runs them
/// stage by stage: sizes from content first (deepest objects first, so a parent fits children that
/// already have their size), then groups placing children (outermost first), then scroll views
/// settling their content.
class LayoutController : public Component {
public:
    enum class Stage { FitSize, PlaceChildren, Settle };

    [[nodiscard]] virtual Stage layoutStage() const = 0;
    /// Sets the rects this controller is responsible for.
    virtual void ApplyLayout() = 0;

protected:
    LayoutController() = default;
    LayoutController(const LayoutController& other) : Component(other) {}
    ~LayoutController() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool registered = false;
};

} // namespace Quorlan::Tapstride::Engine
