/*
 * Adds physics to the loop ahead of the UI and removes both in reverse; the loop must outlive this
 * object, whose destructor uses it.
 */
#include "app/EngineSystems.h"

#include "engine/physics/Physics2D.h"
#include "engine/scene/EngineLoop.h"

namespace Quorlan::Tapstride::App {

EngineSystems::EngineSystems(Engine::EngineLoop& engineLoop) : loop(engineLoop) {
    loop.AddSystem(Engine::Physics2D::system());
    loop.AddSystem(ui);
}

EngineSystems::~EngineSystems() {
    loop.RemoveSystem(ui);
    loop.RemoveSystem(Engine::Physics2D::system());
}

} // namespace Quorlan::Tapstride::App
