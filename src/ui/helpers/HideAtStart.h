#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Helpers::UI {

/// Lets a window that starts hidden wake with its scene: the window is built shown, its components wake as
/// the scene activates, and on the first frame this hides the window again and calls Then (may be empty).
/// For screens that must follow the game before the player first opens them.
class HideAtStart final : public Engine::ComponentOf<HideAtStart> {
public:
    std::function<void()> Then;

protected:
    void Start() override;
};

} // namespace Quorlan::Tapstride::Helpers::UI
