#include "ui/helpers/ButtonRescaler.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Lacemend::Helpers::UI {

namespace Engine = Tapstride::Engine;

namespace {
constexpr float PressedScale = 0.95f;
}

ButtonRescaler::ButtonRescaler()
    : OnClickCurve(Engine::AnimationCurve::EaseInOut(0, 1, 1, PressedScale)),
      OnBackCurve(Engine::AnimationCurve::EaseInOut(0, PressedScale, 1, 1)) {}

void ButtonRescaler::Awake() { baseScaleValue = rectTransform().localScale(); }

void ButtonRescaler::OnPointerDown(Engine::PointerEventData&) {
    isClickedValue = true;
    stateValue = StateOfButton::OnClick;
    timeValue = 0;
}

void ButtonRescaler::OnPointerUp(Engine::PointerEventData&) {
    // A release that this element did not see pressed (the finger slid onto it) changes nothing.
    if (!isClickedValue) return;
    stateValue = StateOfButton::OnBack;
    timeValue = 0;
    isClickedValue = false;
}

const Engine::AnimationCurve& ButtonRescaler::GetCurve() const {
    return stateValue == StateOfButton::OnBack ? OnBackCurve : OnClickCurve;
}

void ButtonRescaler::Update() {
    if (timeValue > TimeOfAnim || stateValue == StateOfButton::NONE) {
        stateValue = StateOfButton::NONE;
        return;
    }
    timeValue += Engine::Time::deltaTime();
    // The last frame lands a little past the end, where the curve holds its final value. A zero-length
    // animation jumps straight there instead of dividing by zero.
    const float progress = TimeOfAnim > 0 ? timeValue / TimeOfAnim : 1.0f;
    const float v = GetCurve().Evaluate(progress);
    rectTransform().localScale(Style == WorkStyle::PERCENT ? baseScaleValue * v : Engine::Vector2{v, v});
}

} // namespace Quorlan::Lacemend::Helpers::UI
