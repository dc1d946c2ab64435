/*
 * Pushes a group's alpha before its children are drawn and pops it afterwards, and answers raycast
 * and interaction queries by climbing the ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/RenderContext.h"

namespace Quorlan::Tapstride::Engine {

namespace {
// One enabled group that fails the test decides for the whole chain; without any enabled group the
// answer is true.
template <class Test> bool EveryGroupAbove(const GameObject& object, Test test) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        for (std::size_t i = 0; i < at->componentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(&at->GetComponentAt(i));
            if (group && group->enabled() && !test(*group)) return false;
        }
    }
    return true;
}
} // namespace

void CanvasGroup::alpha(float value) {
    alphaValue = std::clamp(value, 0.0f, 1.0f);
}

// Gives 1 once Render has pushed the alpha, so 0.5 is not applied twice.
float CanvasGroup::PendingAlphaOn(const GameObject& object) {
    auto* group = object.GetComponent<CanvasGroup>();
    return group && group->enabled() && !group->applying ? group->alphaValue : 1.0f;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    return EveryGroupAbove(object, [](const CanvasGroup& group) { return group.blocksRaycastsValue; });
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    return EveryGroupAbove(object, [](const CanvasGroup& group) { return group.interactableValue; });
}

void CanvasGroup::Render(RenderContext& context) {
    context.PushAlpha(alphaValue);
    applying = true;
}

void CanvasGroup::RenderAfterChildren(RenderContext& context) {
    // Pops only what Render pushed, which keeps the alpha stack balanced.
    if (!applying) return;
    context.PopAlpha();
    applying = false;
}

} // namespace Quorlan::Tapstride::Engine
