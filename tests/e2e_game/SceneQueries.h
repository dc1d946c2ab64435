#pragma once

#include <string_view>

#include "GameSession.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Quorlan::Tapstride::Testing {

/// What a player would see of an object in the running game, by its path of names.
inline bool Shown(std::string_view path) {
    const Engine::GameObject* object = GameSession::Find(path);
    return object != nullptr && object->activeInHierarchy();
}

/// Whether the button at `path` would take a tap; false when there is no such object.
inline bool Clickable(std::string_view path) {
    const Engine::GameObject* object = GameSession::Find(path);
    return object != nullptr && object->GetComponent<Engine::Button>()->interactable();
}

} // namespace Quorlan::Tapstride::Testing
