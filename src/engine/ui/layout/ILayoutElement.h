#pragma once

namespace Quorlan::Tapstride::Engine {

/// A component that knows what size its object would like (a text its text's size, an image its
/// sprite's, a layout group its children's). Size fitters and layout groups ask it.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    [[nodiscard]] virtual float preferredWidth() const = 0;
    [[nodiscard]] virtual float preferredHeight() const = 0;
    /// When several components of an object answer, the highest priority wins (ties: the largest size).
    [[nodiscard]] virtual int layoutPriority() const { return 0; }
};

} // namespace Quorlan::Tapstride::Engine
