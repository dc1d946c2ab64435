#pragma once

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {

/// Fades, disables or makes click-through a whole subtree: its alpha multiplies every graphic below it,
/// `interactable` false turns off the buttons and sliders below it, and `blocksRaycasts` false lets
/// pointers pass through its graphics to whatever lies behind.
class CanvasGroup final : public ComponentOf<CanvasGroup> {
public:
    [[nodiscard]] float alpha() const { return alphaValue; }
    void alpha(float value);
    [[nodiscard]] bool interactable() const { return interactableValue; }
    void interactable(bool value) { interactableValue = value; }
    [[nodiscard]] bool blocksRaycasts() const { return blocksRaycastsValue; }
    void blocksRaycasts(bool value) { blocksRaycastsValue = value; }

    /// The alpha of an enabled group on this very object whose effect has not begun yet: a graphic
    /// added before the group on the same object is drawn before the group takes effect, yet belongs to it.
    [[nodiscard]] static float PendingAlphaOn(const GameObject& object);
    /// False when an enabled group on the object or above it does not block raycasts.
    [[nodiscard]] static bool AllowsRaycasts(const GameObject& object);
    /// False when an enabled group on the object or above it is not interactable.
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);

    void Render(RenderContext& context) override;
    void RenderAfterChildren(RenderContext& context) override;

private:
    float alphaValue = 1;
    bool interactableValue = true;
    bool blocksRaycastsValue = true;
    bool applying = false;
};

} // namespace Quorlan::Tapstride::Engine
