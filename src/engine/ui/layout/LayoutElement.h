#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Quorlan::Tapstride::Engine {

/// Overrides the preferred size of its object for layout groups and fitters, or takes the object out
/// of its parent's layout altogether (a badge placed by hand inside a laid-out row).
class LayoutElement final : public ComponentOf<LayoutElement>, public ILayoutElement {
public:
    [[nodiscard]] bool ignoreLayout() const { return ignore; }
    void ignoreLayout(bool value) { ignore = value; }
    /// Negative: not overridden.
    [[nodiscard]] float preferredWidth() const override { return width; }
    void preferredWidth(float value) { width = value; }
    [[nodiscard]] float preferredHeight() const override { return height; }
    void preferredHeight(float value) { height = value; }
    [[nodiscard]] int layoutPriority() const override { return 1; }

private:
    bool ignore = false;
    float width = -1;
    float height = -1;
};

} // namespace Quorlan::Tapstride::Engine
