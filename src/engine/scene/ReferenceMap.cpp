/*
 * Answers, by address, which copy stands for a template's object, component or transform; an
 * address that was not added gives null and leaves the maps unchanged.
 */
#include "engine/scene/ReferenceMap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

GameObject* ReferenceMap::Lookup(const GameObject* original) const {
    auto found = objects.find(original);
    return found == objects.end() ? nullptr : found->second;
}

Component* ReferenceMap::Lookup(const Component* original) const {
    auto found = components.find(original);
    return found == components.end() ? nullptr : found->second;
}

// Transforms have no table: the owner's copy supplies its own.
RectTransform* ReferenceMap::Lookup(const RectTransform* original) const {
    GameObject* copy = original ? Lookup(&original->gameObject()) : nullptr;
    return copy ? &copy->rectTransform() : nullptr;
}

} // namespace Quorlan::Tapstride::Engine
