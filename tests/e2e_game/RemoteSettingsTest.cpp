#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameSession.h"

namespace Quorlan::Tapstride::Testing {
namespace {

void WriteRemoteSettings(const std::filesystem::path& folder, const std::string& json) {
    const auto file = folder / "remote_settings.json";
    const bool existed = std::filesystem::exists(file);
    const auto before = existed ? std::filesystem::last_write_time(file) : std::filesystem::file_time_type{};
    std::ofstream(file, std::ios::trunc) << json;
    // A rewrite within the file system's time step must still read as a change.
    if (existed) std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
}

TEST(RemoteSettings, TheFileReachesTheGameAtStartAndAgainWhenItChanges) {
    GameSession game(App::GameRunOptions::PlatformServices::Desktop, [](const std::filesystem::path& folder) {
        WriteRemoteSettings(folder, R"({"skin_cost_multiplier": 2.5, "skips_to_ad": 7})");
    });
    game.Run("seconds 4\n"
             "expect convar skin_cost_multiplier 2.5\n"
             "expect convar skips_to_ad 7\n");

    // Edited while the game runs: taken in when the game comes back to the front...
    WriteRemoteSettings(game.folder(), R"({"skin_cost_multiplier": 0.5, "skips_to_ad": 4})");
    game.Run("expect convar skips_to_ad 7\n"
             "focus lost\nfocus gained\n"
             "expect convar skin_cost_multiplier 0.5\n"
             "expect convar skips_to_ad 4\n");

    // ...or within a few seconds while it stays there.
    WriteRemoteSettings(game.folder(), R"({"skips_to_ad": 5})");
    game.Run("seconds 11\n"
             "expect convar skips_to_ad 5\n"
             "expect convar skin_cost_multiplier 0.5\n"); // a key gone keeps the value it last had
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
