#pragma once

#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Helpers::UI {

/// Shows or hides a window the scene builder may have left unset (a scene without it still loads).
inline void SetShown(Engine::GameObject* window, bool shown) {
    if (window != nullptr) window->SetActive(shown);
}

} // namespace Quorlan::Tapstride::Helpers::UI
