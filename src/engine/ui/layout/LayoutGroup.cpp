/*
 * Selects the children a group arranges and converts top-left, y-down placements into anchored
 * positions.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Quorlan::Tapstride::Engine {

const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren() const {
    childBuffer.clear();
    const GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& child = self.GetChild(i);
        if (LayoutUtility::IsLaidOut(child)) childBuffer.push_back(&child.rectTransform());
    }
    return childBuffer;
}

void LayoutGroup::PlaceChild(RectTransform& child, float left, float top, float width, float height) const {
    child.anchorMin({0, 1});
    child.anchorMax({0, 1});
    child.sizeDelta({width, height});
    Vector2 pivot = child.pivot();
    // The anchored position locates the pivot, with y up: a 100 x 50 child at left 10, top 20 with
    // a centred pivot goes to (60, -45).
    child.anchoredPosition({left + width * pivot.x, -top - height * (1 - pivot.y)});
}

} // namespace Quorlan::Tapstride::Engine
