#pragma once

#include <vector>

#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/text/TextAnchor.h"

namespace Quorlan::Tapstride::Engine {

class RectTransform;

/// Base of the groups that place their children (grid, row, column). Children that are inactive or
/// ignore layout are left where they are.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    [[nodiscard]] const RectOffset& padding() const { return paddingValue; }
    void padding(const RectOffset& value) { paddingValue = value; }
    [[nodiscard]] TextAnchor childAlignment() const { return alignment; }
    void childAlignment(TextAnchor value) { alignment = value; }

    [[nodiscard]] Stage layoutStage() const override { return Stage::PlaceChildren; }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    /// The children that take part, in order; the buffer is the group's own and reused every pass.
    [[nodiscard]] const std::vector<RectTransform*>& LaidOutChildren() const;
    /// Places a child by its top-left corner, measured from this group's top-left corner with y down,
    /// anchoring it there so the placement holds whatever the child's pivot.
    void PlaceChild(RectTransform& child, float left, float top, float width, float height) const;

private:
    RectOffset paddingValue;
    TextAnchor alignment = TextAnchor::UpperLeft;
    mutable std::vector<RectTransform*> childBuffer;
};

} // namespace Quorlan::Tapstride::Engine
