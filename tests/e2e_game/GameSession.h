#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/GameRun.h"
#include "config/Culture.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

namespace Quorlan::Tapstride::Testing {

/// A fresh game's first four seconds, answering the windows of the first start (accepting the privacy
/// terms, keeping the first sneaker offered), so that the main screen is free: about the same moment as four
/// seconds of a returning player's run.
inline constexpr std::string_view PastTheFirstWindows = "seconds 3.8\n"
                                                        "tap CanvasMain/Privacy/Panel/Accept\n"
                                                        "frames 2\n"
                                                        "tap CanvasMain/FirstShoe/Panel/Select\n"
                                                        "frames 2\n";

/// The whole game as a player starts it, headless: the real start-up hook and the registered scenes (the
/// loading scene first, which loads the main scene), on fake platform services in a fresh data folder, with
/// a scripted clock, the invariant culture and a seeded random generator, so a run repeats exactly. Nothing
/// of a session's managers or registry leaks into the next.
class GameSession {
public:
    /// On the fake platform services, or on the desktop's (files in the session's folder, the script's clock).
    explicit GameSession(App::GameRunOptions::PlatformServices services = App::GameRunOptions::PlatformServices::Fake,
                         const std::function<void(const std::filesystem::path&)>& prepareFolder = {});
    /// A later launch, on the fake services, over the data folder of an earlier session, which it leaves in
    /// place: what a player finds on starting the game again.
    explicit GameSession(std::filesystem::path existingFolder);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Parses and runs an automation script; a failed expectation throws App::ScriptError.
    void Run(std::string_view script);
    /// Runs frames one by one; false when the game asked to stop.
    bool Frames(int count);
    /// A PNG of the last frame, in the session's folder.
    std::filesystem::path Screenshot(const std::string& name);

    /// What the scripts' dumps printed.
    [[nodiscard]] std::string Output() const { return dumps.str(); }
    [[nodiscard]] App::GameRun& run() { return *game; }
    [[nodiscard]] const std::filesystem::path& folder() const { return data; }

    /// An object of the loaded scenes by path ("CanvasMain/Toolbar"), active or not; null when not there.
    [[nodiscard]] static Engine::GameObject* Find(std::string_view path);
    /// Whether the interface of the main scene is drawn: its canvas is there and enabled.
    [[nodiscard]] static bool MainInterfaceShown();
    [[nodiscard]] static bool LoadingSceneLoaded();

private:
    void Start(App::GameRunOptions::PlatformServices services);

    // A whole run of the game logs as it goes; the tests judge what it did, not what it said.
    QuietLog quiet;
    /// The session's own folder, unless it was given one.
    std::optional<TemporaryFolder> owned;
    std::filesystem::path data;
    Config::Culture::Scope culture{Config::Culture::Invariant()};
    std::ostringstream dumps;
    std::unique_ptr<App::GameRun> game;
};

} // namespace Quorlan::Tapstride::Testing
