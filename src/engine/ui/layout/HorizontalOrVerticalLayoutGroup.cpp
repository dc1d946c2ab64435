/*
 * Lays children out along one line, horizontal or vertical, by handing their measurements to a
 * linear arrangement and applying the slots it returns. Items, slots and children correspond by
 * index. The preferred sizes go through the same measuring step, but move nothing.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Quorlan::Tapstride::Engine {

HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup(bool vertical) {
    line.vertical = vertical;
    line.childForceExpandWidth = true;
    line.childForceExpandHeight = true;
}

// Works on a copy, completed with the padding and alignment held by the base class.
LinearArrangement HorizontalOrVerticalLayoutGroup::Arrangement() const {
    LinearArrangement arrangement = line;
    arrangement.padding = padding();
    arrangement.childAlignment = childAlignment();
    return arrangement;
}

// The returned reference is to a shared member buffer, so the next call overwrites what an earlier
// one returned.
const std::vector<LinearItem>&
HorizontalOrVerticalLayoutGroup::Items(const std::vector<RectTransform*>& children) const {
    items.clear();
    for (const RectTransform* child : children) {
        // Both the current and the preferred size are passed on, since which one applies depends
        // on the child control flags.
        Vector2 size = child->rect().size();
        const GameObject& object = child->gameObject();
        items.push_back(LinearItem{size.x, size.y, LayoutUtility::GetPreferredWidth(object),
                                   LayoutUtility::GetPreferredHeight(object)});
    }
    return items;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    const auto& children = LaidOutChildren();
    Rect rect = rectTransform().rect();
    Arrangement().Slots(rect.width, rect.height, Items(children), slots);
    for (std::size_t i = 0; i < children.size(); ++i)
        PlaceChild(*children[i], slots[i].left, slots[i].top, slots[i].width, slots[i].height);
}

float HorizontalOrVerticalLayoutGroup::preferredWidth() const {
    return Arrangement().PreferredWidth(Items(LaidOutChildren()));
}

float HorizontalOrVerticalLayoutGroup::preferredHeight() const {
    return Arrangement().PreferredHeight(Items(LaidOutChildren()));
}

} // namespace Quorlan::Tapstride::Engine
