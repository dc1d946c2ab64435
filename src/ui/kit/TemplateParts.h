#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Kit {

/// Child-index lookups in the screens' templates, failing with the role that is missing so that a template
/// of the wrong shape is reported where it is built, not at the first tap.
class TemplateParts {
public:
    TemplateParts() = delete;

    static Engine::GameObject& Child(const Engine::GameObject& parent, std::size_t index, const char* role) {
        if (index >= parent.childCount())
            throw std::logic_error("screen part '" + parent.name() + "' has no child " + std::to_string(index) + " (" +
                                   role + ")");
        return parent.GetChild(index);
    }

    template <class T> static T& Widget(const Engine::GameObject& parent, std::size_t index, const char* role) {
        Engine::GameObject& child = Child(parent, index, role);
        T* widget = child.GetComponent<T>();
        if (!widget) throw std::logic_error("screen part '" + child.name() + "' (" + role + ") lacks its widget");
        return *widget;
    }
};

} // namespace Quorlan::Tapstride::Kit
