#pragma once

#include <string>

#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Quorlan::Tapstride::Engine::Testing {

/// A running loop with one empty loaded scene: objects made here get their lifecycle callbacks at once.
class LiveScene {
public:
    LiveScene() : scene(&SceneManager::CreateScene("test")) {}

    GameObject& Create(std::string name) { return scene->CreateRoot(std::move(name)); }
    /// Runs one frame of `seconds` (fixed steps included).
    void Frame(double seconds = 0.02) { loop.RunFrame(seconds); }

    EngineLoop loop;
    Scene* scene;
};

} // namespace Quorlan::Tapstride::Engine::Testing
