#pragma once

#include <vector>

#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/text/TextAnchor.h"

namespace Quorlan::Tapstride::Engine {

/// A child as a row or column sees it: the size it has now and the size it would like.
struct LinearItem {
    float width = 0;
    float height = 0;
    float preferredWidth = 0;
    float preferredHeight = 0;
};

/// Where a child goes: top-left corner from the group's top-left (x right, y down) and its size.
struct LinearSlot {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

/// The arithmetic of a row (horizontal) or a column (vertical) of children, apart from any object.
/// A controlled size is the child's preferred size (stretched to the group when force-expanded); an
/// uncontrolled child keeps its size and force-expand only spreads the children out.
struct LinearArrangement {
    bool vertical = true;
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    [[nodiscard]] std::vector<LinearSlot> Slots(float width, float height, const std::vector<LinearItem>& items) const;
    /// The same into `slots`, so a group laying out every frame reuses one buffer.
    void Slots(float width, float height, const std::vector<LinearItem>& items, std::vector<LinearSlot>& slots) const;
    /// Size along each axis that holds every child at its preferred (or own) size.
    [[nodiscard]] float PreferredWidth(const std::vector<LinearItem>& items) const;
    [[nodiscard]] float PreferredHeight(const std::vector<LinearItem>& items) const;

private:
    [[nodiscard]] float Preferred(bool alongVertical, const std::vector<LinearItem>& items) const;
};

} // namespace Quorlan::Tapstride::Engine
