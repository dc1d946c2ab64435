#pragma once

#include "engine/scene/Component.h"
#include "tapping/HideMe.h"

/// Makes a floating tap text rise: `speed` units per second in the physics step until it has risen
/// `distance`, then it hides itself (24 at 20 per second: 1.2 seconds). Hiding raises Hide, which returns
/// the text to its pool.
class OneKebabPoint final : public Quorlan::Tapstride::Engine::ComponentOf<OneKebabPoint> {
public:
    // Editor fields.
    float distance = 24;
    float speed = 20;
    /// Kept for the templates that set it; nothing reads it.
    float time = 0;

    HideMe Hide;

    [[nodiscard]] float MaxDistance() const { return maxDistance; }

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    float maxDistance = 0;
};
