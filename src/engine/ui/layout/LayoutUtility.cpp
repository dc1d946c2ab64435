/*
 * Answers sizing and participation questions about a single object from its components. The two
 * size queries run the same component scan and differ only in the axis they read, while a separate
 * test tells whether the parent's layout counts the object at all. Nothing is cached, so each call
 * rescans.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Quorlan::Tapstride::Engine::LayoutUtility {

namespace {
template <class Read> float Preferred(const GameObject& object, Read read) {
    int bestPriority = INT_MIN;
    float best = 0;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        auto* element = dynamic_cast<const ILayoutElement*>(&component);
        if (!element || !component.enabled()) continue;
        float size = read(*element);
        // Skipped before the priority is looked at, so an element without an opinion can't hide a
        // lower one: priority 5 giving -1 and priority 1 giving 80 yields 80.
        if (size < 0) continue;
        int priority = element->layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = size;
        } else if (priority == bestPriority) {
            best = std::max(best, size);
        }
    }
    return best;
}
} // namespace

float GetPreferredWidth(const GameObject& object) {
    return Preferred(object, [](const ILayoutElement& e) { return e.preferredWidth(); });
}

float GetPreferredHeight(const GameObject& object) {
    return Preferred(object, [](const ILayoutElement& e) { return e.preferredHeight(); });
}

bool IsLaidOut(const GameObject& object) {
    if (!object.activeSelf()) return false;
    auto* element = object.GetComponent<LayoutElement>();
    // A disabled LayoutElement can't opt the object out, and an object without one takes part.
    return !(element && element->enabled() && element->ignoreLayout());
}

} // namespace Quorlan::Tapstride::Engine::LayoutUtility
