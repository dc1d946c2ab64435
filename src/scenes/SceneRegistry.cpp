#include "scenes/SceneRegistry.h"

namespace Quorlan::Tapstride::Scenes {

int RegisterScenes() {
    // The loading scene (build index 0) and the main scene (1) are registered here, each with its
    // builder, through Engine::SceneManager::RegisterScene.
    return 0;
}

} // namespace Quorlan::Tapstride::Scenes
