/*
 * Sets anchors, pivot, position and size on an element's RectTransform, one short call per change,
 * and returns the same element by reference so calls can be chained. No state is kept here.
 */
#include "engine/ui/layout/RectPlacement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine::RectPlacement {

GameObject& ChangeAnchor(GameObject& obj, const AnchorSides& side, bool pivot, bool resetPosition) {
    RectTransform& rect = obj.rectTransform();
    rect.anchorMax(side.max());
    rect.anchorMin(side.min());
    // The pivot is one point, so when the side's min and max differ it goes to the max end, not
    // the middle.
    if (pivot) rect.pivot(side.max());
    if (resetPosition) rect.anchoredPosition({0, 0});
    return obj;
}

// Leaves the anchors alone, unlike ChangeAnchor.
GameObject& SetPivot(GameObject& obj, const AnchorSides& side, bool resetPosition) {
    obj.rectTransform().pivot(side.max());
    if (resetPosition) obj.rectTransform().anchoredPosition({0, 0});
    return obj;
}

GameObject& SetAnchoredPosition(GameObject& obj, Vector2 position) {
    obj.rectTransform().anchoredPosition(position);
    return obj;
}

GameObject& SetSizeDelta(GameObject& obj, Vector2 size) {
    obj.rectTransform().sizeDelta(size);
    return obj;
}

} // namespace Quorlan::Tapstride::Engine::RectPlacement
