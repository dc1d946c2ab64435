/*
 * Computes where the children of a row or column go and how much room they need, from plain
 * numbers only. One body of code serves both directions: each query first maps width and height
 * onto a main axis, along which children follow one another, and a cross axis, on which each child
 * is placed alone. The placement makes two passes over the items, one to total the space used and
 * find the surplus, one to hand out slots from a running position. The preferred size uses the
 * same choice between current and preferred sizes, so a group given exactly that size has no
 * surplus.
 */
#include "engine/ui/layout/LinearArrangement.h"

#include <algorithm>

namespace Quorlan::Tapstride::Engine {

namespace {

struct AxisView {
    float size;          // the child's size on this axis now
    float preferredSize; // and the size it would like
};

AxisView Along(const LinearItem& item, bool verticalAxis) {
    return verticalAxis ? AxisView{item.height, item.preferredHeight} : AxisView{item.width, item.preferredWidth};
}

} // namespace

std::vector<LinearSlot> LinearArrangement::Slots(float width, float height,
                                                 const std::vector<LinearItem>& items) const {
    std::vector<LinearSlot> slots;
    Slots(width, height, items, slots);
    return slots;
}

void LinearArrangement::Slots(float width, float height, const std::vector<LinearItem>& items,
                              std::vector<LinearSlot>& slots) const {
    // Sized to match the items, so slot i describes item i; whatever the reused buffer held is
    // overwritten.
    slots.assign(items.size(), LinearSlot{});
    // With no items, size() - 1 below would wrap around, and the surplus would be divided by zero.
    if (items.empty()) return;

    const bool mainControl = vertical ? childControlHeight : childControlWidth;
    const bool mainExpand = vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool crossControl = vertical ? childControlWidth : childControlHeight;
    const bool crossExpand = vertical ? childForceExpandWidth : childForceExpandHeight;
    const float mainAvailable = vertical ? height - padding.vertical() : width - padding.horizontal();
    const float crossAvailable = vertical ? width - padding.horizontal() : height - padding.vertical();
    const float mainStart = vertical ? padding.top : padding.left;
    const float crossStart = vertical ? padding.left : padding.top;
    // The anchor's number is read as a 3 by 3 grid: the quotient by 3 is the vertical step, the
    // remainder the horizontal one, and half of either gives 0, 0.5 or 1. In a column, 5 gives 0.5
    // along it and 1 across.
    const float mainAlign =
        static_cast<float>(vertical ? static_cast<int>(childAlignment) / 3 : static_cast<int>(childAlignment) % 3) *
        0.5f;
    const float crossAlign =
        static_cast<float>(vertical ? static_cast<int>(childAlignment) % 3 : static_cast<int>(childAlignment) / 3) *
        0.5f;

    float used = spacing * static_cast<float>(items.size() - 1);
    for (const auto& item : items) {
        AxisView view = Along(item, vertical);
        used += mainControl ? view.preferredSize : view.size;
    }
    // Negative when the children overflow. Without force-expand, an alignment of 0.5 then spills
    // them equally past both ends; with it they start at the padding and spill past the far end.
    float surplus = mainAvailable - used;
    // Three children of 20 with spacing 5 use 70 of 100: force-expand adds 10 to each slot,
    // otherwise centring moves the first child 15 in.
    float extraPerChild = mainExpand && surplus > 0 ? surplus / static_cast<float>(items.size()) : 0;
    float position = mainStart + (mainExpand ? 0 : surplus * mainAlign);

    for (std::size_t k = 0; k < items.size(); ++k) {
        // Only the visiting order is reversed; each result is still stored at its own item's
        // index.
        std::size_t i = reverseArrangement ? items.size() - 1 - k : k;
        AxisView main = Along(items[i], vertical);
        float natural = mainControl ? main.preferredSize : main.size;
        float slotSize = natural + extraPerChild;
        // A controlled child fills its slot, so its offset is 0. An uncontrolled one keeps its
        // size and is aligned within the widened slot.
        float size = mainControl ? slotSize : natural;
        float offsetInSlot = (slotSize - size) * mainAlign;

        AxisView cross = Along(items[i], !vertical);
        float crossSize = cross.size;
        // Without force-expand, a controlled child gets its preferred size but no more than the
        // space inside the padding; an uncontrolled child isn't capped and may stick out.
        if (crossControl) crossSize = crossExpand ? crossAvailable : std::min(cross.preferredSize, crossAvailable);
        float crossPosition = crossStart + (crossAvailable - crossSize) * crossAlign;

        LinearSlot& slot = slots[i];
        if (vertical) {
            slot = LinearSlot{crossPosition, position + offsetInSlot, crossSize, size};
        } else {
            slot = LinearSlot{position + offsetInSlot, crossPosition, size, crossSize};
        }
        position += slotSize + spacing;
    }
}

float LinearArrangement::Preferred(bool alongVertical, const std::vector<LinearItem>& items) const {
    const bool control = alongVertical ? childControlHeight : childControlWidth;
    float total = 0;
    float largest = 0;
    for (const auto& item : items) {
        AxisView view = Along(item, alongVertical);
        float size = control ? view.preferredSize : view.size;
        total += size;
        largest = std::max(largest, size);
    }
    float paddingTotal = alongVertical ? padding.vertical() : padding.horizontal();
    // Across the arrangement children share the same span, so the largest decides; along it their
    // sizes and the gaps between them add up.
    if (alongVertical != vertical) return paddingTotal + largest;
    if (!items.empty()) total += spacing * static_cast<float>(items.size() - 1);
    return paddingTotal + total;
}

float LinearArrangement::PreferredWidth(const std::vector<LinearItem>& items) const {
    return Preferred(false, items);
}

float LinearArrangement::PreferredHeight(const std::vector<LinearItem>& items) const {
    return Preferred(true, items);
}

} // namespace Quorlan::Tapstride::Engine
