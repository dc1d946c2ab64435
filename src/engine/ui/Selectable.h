#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/events/EventHandlers.h"

namespace Quorlan::Tapstride::Engine {

class Graphic;

/// Base of the widgets a player operates (buttons, sliders, input fields): whether it can be used now,
/// and the colour tint of its target graphic for each state (normal, highlighted under a pointer,
/// pressed, selected, disabled). A canvas group above it that is not interactable disables it too.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    [[nodiscard]] bool interactable() const { return interactableValue; }
    void interactable(bool value);
    [[nodiscard]] Transition transition() const { return transitionValue; }
    void transition(Transition value) { transitionValue = value; }
    [[nodiscard]] const ColorBlock& colors() const { return colorsValue; }
    void colors(const ColorBlock& value) { colorsValue = value; }
    /// The graphic that is tinted; the graphic on the same object unless set.
    [[nodiscard]] Graphic* targetGraphic() const { return target; }
    void targetGraphic(Graphic* value) { target = value; }

    /// Interactable itself and not inside a group that forbids interaction.
    [[nodiscard]] bool IsInteractable() const;
    /// Makes this the event system's selected object.
    void Select();
    [[nodiscard]] SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

    void RemapReferences(const ReferenceMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Follows changes made from outside (a canvas group turned off) into the tint.
    void Update() override;

    [[nodiscard]] bool isPointerDown() const { return pointerDown; }
    [[nodiscard]] bool isPointerInside() const { return pointerInside; }
    /// Applies the tint of the current state if it changed (at once when `instant`).
    void RefreshState(bool instant);

private:
    bool interactableValue = true;
    Transition transitionValue = Transition::ColorTint;
    ColorBlock colorsValue;
    Graphic* target = nullptr;

    bool pointerDown = false;
    bool pointerInside = false;
    bool selected = false;
    bool stateShown = false;
    SelectionState shownState = SelectionState::Normal;
};

} // namespace Quorlan::Tapstride::Engine
