#pragma once

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Image;
}

/// The dirt overlay over the main sneaker; its image's alpha is the dirt level, 0 clean to 1 fully dirty.
/// Taps dirty the sneaker once the combo bar is nearly full; scrubbing during combo mode cleans it. The
/// level is not saved: every scene starts clean. Expects an Image on its object.
class DirtCreator final : public Quorlan::Tapstride::Engine::ComponentOf<DirtCreator> {
public:
    /// Dirt one tap adds, and the brush travel (reference units) that clears all of it.
    static constexpr float DirtPerTap = 0.01F;
    static constexpr float TravelToClean = 20000;
    /// The combo bar's Multiplier from which taps add dirt (the bar at least 90 % full).
    static constexpr float DirtyFromMultiplier = 1.9F;

    /// The overlay of the loaded main scene: set when it is created, cleared when it goes.
    [[nodiscard]] static DirtCreator* Instance();

    /// After the combo bar has counted a tap: a little more dirt when the bar is nearly full.
    void MoreDirt();
    /// The brush moved `distance` reference units: less dirt, only during combo mode.
    void ClearShoe(float distance);

    [[nodiscard]] float Dirt() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetDirt(float alpha);

    Quorlan::Tapstride::Engine::Image* dirt = nullptr;
};
