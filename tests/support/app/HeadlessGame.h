#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameRun.h"
#include "app/ScriptParser.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::App::Testing {

/// The game on fake services in a temporary data folder, scripted, with the scene the test builds instead
/// of the game's, and no start-up hooks. Headless unless `windowed`.
class HeadlessGame {
public:
    /// `assetsFolder` empty: the game's assets.
    explicit HeadlessGame(std::function<void()> buildScene, const IConVarInspector* conVars = nullptr,
                          const std::filesystem::path& assetsFolder = {}, bool windowed = false);

    /// Parses and runs a script; ScriptError propagates.
    void Run(std::string_view script);

    [[nodiscard]] GameRun& run() { return *game; }
    [[nodiscard]] std::string output() const { return dumps.str(); }
    [[nodiscard]] const std::filesystem::path& folder() const { return data.path(); }

private:
    Tapstride::Testing::TemporaryFolder data{"tapstride-app"};
    std::ostringstream dumps;
    std::unique_ptr<GameRun> game;
};

} // namespace Quorlan::Tapstride::App::Testing
