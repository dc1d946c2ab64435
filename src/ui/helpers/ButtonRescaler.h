#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace Quorlan::Lacemend::Helpers::UI {

/// The press animation of a button: while pressed its element scales along OnClickCurve, when released it
/// scales back along OnBackCurve, each over TimeOfAnim seconds.
class ButtonRescaler final : public Tapstride::Engine::ComponentOf<ButtonRescaler>,
                             public Tapstride::Engine::IPointerDownHandler,
                             public Tapstride::Engine::IPointerUpHandler {
public:
    /// How a curve's value becomes a scale: PERCENT multiplies the element's own scale, NORMAL is the scale.
    enum class WorkStyle { NORMAL = 0, PERCENT = 1 };
    enum class StateOfButton { OnClick = 0, OnBack = 1, NONE = 2 };

    /// The house style: down to 95 % of the element's scale in 0.1 s, and back.
    ButtonRescaler();

    // Editor fields.
    float TimeOfAnim = 0.1f;
    WorkStyle Style = WorkStyle::PERCENT;
    /// Values over normalised time (0..1) of the press and of the release.
    Tapstride::Engine::AnimationCurve OnClickCurve;
    Tapstride::Engine::AnimationCurve OnBackCurve;

    void OnPointerDown(Tapstride::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Tapstride::Engine::PointerEventData& eventData) override;

    /// The curve of the animation now running: OnBackCurve while going back, otherwise OnClickCurve.
    [[nodiscard]] const Tapstride::Engine::AnimationCurve& GetCurve() const;

    [[nodiscard]] StateOfButton state() const { return stateValue; }
    [[nodiscard]] float time() const { return timeValue; }
    [[nodiscard]] bool isClicked() const { return isClickedValue; }
    [[nodiscard]] Tapstride::Engine::Vector2 baseScale() const { return baseScaleValue; }

protected:
    void Awake() override;
    void Update() override;

private:
    StateOfButton stateValue = StateOfButton::NONE;
    float timeValue = 0;
    bool isClickedValue = false;
    /// The element's scale when it was created (UI scales are 2D; z never changes).
    Tapstride::Engine::Vector2 baseScaleValue{1, 1};
};

} // namespace Quorlan::Lacemend::Helpers::UI
