#pragma once

#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Quorlan::Tapstride::Engine {

class Component;
class GameObject;
class RectTransform;

/// The correspondence between a template tree and its fresh copy, handed to Component::RemapReferences
/// so that fields pointing into the template are redirected to the copy. Pointers to anything outside
/// the template (a scene object, a shared resource) are not in the map and stay as they are.
class ReferenceMap {
public:
    /// The copy of `original`, or null when it is not part of the template.
    [[nodiscard]] GameObject* Lookup(const GameObject* original) const;
    [[nodiscard]] Component* Lookup(const Component* original) const;
    [[nodiscard]] RectTransform* Lookup(const RectTransform* original) const;

    /// Redirects a GameObject*, RectTransform* or component pointer (any component type) if it points into
    /// the template.
    template <class T> void Remap(T*& field) const {
        if (!field) return;
        using Plain = std::remove_const_t<T>;
        if constexpr (std::is_same_v<Plain, GameObject> || std::is_same_v<Plain, RectTransform>) {
            if (Plain* copy = Lookup(field)) field = copy;
        } else {
            static_assert(std::is_base_of_v<Component, Plain>, "Remap handles objects, rect transforms and components");
            // Clone keeps the dynamic type, so the copy of a T is a T.
            if (Component* copy = Lookup(static_cast<const Component*>(field))) field = static_cast<Plain*>(copy);
        }
    }
    template <class T> void Remap(std::vector<T*>& fields) const {
        for (T*& field : fields)
            Remap(field);
    }

    void Add(const GameObject& original, GameObject& copy) { objects[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components[&original] = &copy; }

private:
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

} // namespace Quorlan::Tapstride::Engine
