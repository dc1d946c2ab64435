#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {

/// Base of the components that confine their subtree to their own rect (RectMask2D, Mask): what is
/// drawn below them is clipped to the rect, and pointers outside it do not reach what lies below them.
class Clipper : public Component {
public:
    /// False when an enabled clipper on the object or above it does not contain the canvas point.
    [[nodiscard]] static bool AllowsPoint(const GameObject& object, Vector2 canvasPoint);

    void Render(RenderContext& context) override;
    void RenderAfterChildren(RenderContext& context) override;

protected:
    Clipper() = default;
    Clipper(const Clipper& other) : Component(other) {}

private:
    bool clipping = false;
};

} // namespace Quorlan::Tapstride::Engine
