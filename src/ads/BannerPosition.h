#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Lifts its element clear of the banner once one has been shown: to 10 canvas units above the banner's
/// top, once, after which the component removes itself and the element keeps its place.
class BannerPosition final : public Quorlan::Tapstride::Engine::ComponentOf<BannerPosition> {
public:
    BannerPosition() = default;
    BannerPosition(const BannerPosition& other) : ComponentOf(other) {}

    /// A banner has been shown and the element must move.
    bool setUp = false;

    /// The banner's height in canvas units.
    [[nodiscard]] static int GetHeight();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AdReady() { setUp = true; }

    Quorlan::Tapstride::Engine::Subscription bannerShowed;
};
