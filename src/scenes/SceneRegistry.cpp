/*
 * Hands the scene manager both scenes: the loading scene as a single build function, the main
 * scene as a list of steps.
 */
#include "scenes/SceneRegistry.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "scenes/LoadingSceneBuilder.h"
#include "scenes/MainSceneBuilder.h"

namespace Quorlan::Tapstride::Scenes {

int RegisterScenes() {
    Engine::SceneManager::RegisterScene(LoadingSceneBuilder::BuildIndex, std::string(LoadingSceneBuilder::Name),
                                        &LoadingSceneBuilder::Build);
    // Steps() only makes the list here; the tuning is read when its first step runs.
    Engine::SceneManager::RegisterScene(MainSceneBuilder::BuildIndex, std::string(MainSceneBuilder::Name),
                                        MainSceneBuilder::Steps());
    return 2;
}

} // namespace Quorlan::Tapstride::Scenes
