#pragma once

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
}

namespace Quorlan::Lacemend::Helpers::UI {

/// Keeps the button on its element unusable for TimeDelay seconds each time the element is shown, so that
/// a tap meant for what was there before does not land on it. Hidden, the button is usable again at once.
class ButtonDelay final : public Tapstride::Engine::ComponentOf<ButtonDelay> {
public:
    ButtonDelay() = default;
    explicit ButtonDelay(float timeDelay) : TimeDelay(timeDelay) {}

    /// Seconds (editor field).
    float TimeDelay = 1;
    /// Seconds since the element was shown.
    float Cooldown = 0;

    void RemapReferences(const Tapstride::Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The element's button; found again when it was added after this component.
    Tapstride::Engine::Button* Me();

    Tapstride::Engine::Button* me = nullptr;
};

} // namespace Quorlan::Lacemend::Helpers::UI
