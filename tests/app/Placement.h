#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::App::Testing {

/// A new child of `parent` anchored at the parent's bottom-left, its centre at `centre`: test scenes
/// lay out in plain canvas coordinates.
inline Engine::GameObject& PlaceChild(Engine::GameObject& parent, const char* name, Engine::Vector2 centre,
                                      Engine::Vector2 size) {
    Engine::GameObject& object = parent.AddChild(name);
    object.rectTransform().anchorMin({0, 0});
    object.rectTransform().anchorMax({0, 0});
    object.rectTransform().anchoredPosition(centre);
    object.rectTransform().sizeDelta(size);
    return object;
}

} // namespace Quorlan::Tapstride::App::Testing
