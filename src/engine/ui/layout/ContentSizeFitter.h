#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Quorlan::Tapstride::Engine {

/// Sizes its object to what the object's content prefers (a text its text, a layout group its
/// children), along each axis it is asked to; the anchors and the pivot stay.
class ContentSizeFitter final : public ComponentOf<ContentSizeFitter, LayoutController> {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    [[nodiscard]] FitMode horizontalFit() const { return horizontal; }
    void horizontalFit(FitMode value) { horizontal = value; }
    [[nodiscard]] FitMode verticalFit() const { return vertical; }
    void verticalFit(FitMode value) { vertical = value; }

    [[nodiscard]] Stage layoutStage() const override { return Stage::FitSize; }
    void ApplyLayout() override;

private:
    FitMode horizontal = FitMode::Unconstrained;
    FitMode vertical = FitMode::Unconstrained;
};

} // namespace Quorlan::Tapstride::Engine
