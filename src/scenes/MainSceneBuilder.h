#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace Quorlan::Tapstride::Scenes {

/// The main scene (build index 1): the interface canvas tagged "CanvasMain" with the sneaker, combo bar,
/// header, toolbar and windows, the audio, navigation, save guard and start-up components, the pointer
/// events and the "ErrorCanvas". Built in a few steps, so that a background load spreads it over frames; the
/// steps share one reading of assets/tuning.json.
class MainSceneBuilder {
public:
    static constexpr int BuildIndex = 1;
    static constexpr std::string_view Name = "Main";

    MainSceneBuilder() = delete;
    [[nodiscard]] static std::vector<Engine::SceneBuildStep> Steps();
};

} // namespace Quorlan::Tapstride::Scenes
