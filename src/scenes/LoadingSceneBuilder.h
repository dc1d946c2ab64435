#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Engine {
class Scene;
}

namespace Quorlan::Tapstride::Scenes {

/// The loading scene (build index 0, the first the game loads): the loading picture on a canvas of its own
/// and the LoadingScreen, which brings in the main scene behind it.
class LoadingSceneBuilder {
public:
    static constexpr int BuildIndex = 0;
    static constexpr std::string_view Name = "Loading";

    LoadingSceneBuilder() = delete;
    static void Build(Engine::Scene& scene);
};

} // namespace Quorlan::Tapstride::Scenes
