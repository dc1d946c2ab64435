#pragma once

#include "engine/scene/Component.h"

/// Lets taps pass through the nearly transparent pixels of its element's image while the element is shown,
/// so that a round or irregular button is only hit where it is drawn.
class AlphaButton final : public Quorlan::Tapstride::Engine::ComponentOf<AlphaButton> {
public:
    static constexpr float MinimumAlpha = 0.1f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Threshold(float value);
};
