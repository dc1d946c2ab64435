#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Raises its element by the banner's height, so the banner does not cover it; back to its place, for
/// good, when the player turns out to be ad-free. It waits for a banner to be shown before it moves
/// anything: a banner that never comes leaves no gap at the bottom.
class CorrectHeight final : public Quorlan::Tapstride::Engine::ComponentOf<CorrectHeight> {
public:
    CorrectHeight() = default;
    CorrectHeight(const CorrectHeight& other) : ComponentOf(other) {}

    /// The banner's height in canvas units, from the reference height "screen_height".
    [[nodiscard]] static int CalculateBannerHeight();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Lift();

    Quorlan::Tapstride::Engine::Subscription bannerShowed;
};
