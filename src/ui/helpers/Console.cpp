/*
 * Start destroys both referenced objects and then only this component, so the object it sits on is
 * not itself targeted.
 */
#include "ui/helpers/Console.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceMap.h"

namespace Engine = Quorlan::Tapstride::Engine;

void Console::Start() {
    Engine::Destroy(ConsoleUI);
    Engine::Destroy(LogText);
    Engine::Destroy(*this);
}

void Console::RemapReferences(const Engine::ReferenceMap& map) {
    map.Remap(ConsoleUI);
    map.Remap(LogText);
}
