#pragma once

#include "engine/ui/UISystem.h"

namespace Quorlan::Tapstride::Engine {
class EngineLoop;
}

namespace Quorlan::Tapstride::App {

/// The engine's frame systems (physics, then the UI's pointer events, layout and canvas fitting),
/// registered with a loop for as long as this lives.
class EngineSystems {
public:
    explicit EngineSystems(Engine::EngineLoop& loop);
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

private:
    Engine::EngineLoop& loop;
    Engine::UISystem ui;
};

} // namespace Quorlan::Tapstride::App
