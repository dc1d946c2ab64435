#pragma once

#include <memory>
#include <optional>

#include "app/AutomationDriver.h"
#include "app/EngineSystems.h"
#include "app/GameRunOptions.h"
#include "app/ScriptedRunInput.h"
#include "app/SettingsConVarInspector.h"
#include "config/GameSession.h"
#include "engine/backend/PixelSize.h"
#include "platform/FakeServices.h"

namespace Quorlan::Tapstride::Backends {
class IBackend;
}
namespace Quorlan::Tapstride::Engine {
class EngineLoop;
}
namespace Quorlan::Tapstride::Platform {
class SimulatedAdNetwork;
}
namespace Quorlan::Tapstride::App {

/// One run of the game: the platform services, the log file, a backend, the frame loop with the engine's
/// systems, the start-up hooks and the first scene, in that order, and an automation driver on top.
/// The executable makes one; end-to-end tests make one per case.
///
/// Ending a run deletes the scenes (their OnDestroy runs) while the services still exist, then stops
/// the log file and removes the services.
class GameRun {
public:
    /// Throws std::runtime_error when the services or the backend cannot start (no display for a window,
    /// a data directory that cannot be made).
    explicit GameRun(GameRunOptions options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// One frame of the game; false once it should stop: the window was closed, the game asked to quit, or
    /// the process was told to end (then the game has first been told it lost focus and paused).
    bool RunFrame();

    /// Runs scripts and timed runs on this run's frames.
    [[nodiscard]] AutomationDriver& driver() { return *automation; }
    [[nodiscard]] Engine::EngineLoop& loop() { return *frameLoop; }
    [[nodiscard]] Backends::IBackend& backend() { return *device; }
    /// The controllable clock of a scripted run or of fake services; null otherwise.
    [[nodiscard]] Platform::FakeClock* clock() const { return fakeClock; }
    /// The installed fakes, to steer and inspect (analytics recorded, notifications scheduled); empty
    /// with desktop services.
    [[nodiscard]] const std::optional<Platform::FakeServices>& fakeServices() const { return fakes; }
    /// The advertising network of a headless or scripted run, whose time moves with the frames; null in
    /// a window, where adverts take real seconds.
    [[nodiscard]] Platform::SimulatedAdNetwork* steppedAdNetwork() const { return adNetwork; }
    [[nodiscard]] const GameRunOptions& options() const { return settings; }

private:
    class ServicesInstallation;

    void ReportWindowSize();
    void RunHook(const std::function<void()>& hook, const char* name);
    void DeliverEndOfProcess();

    GameRunOptions settings;
    // Declared in the order they are made; destroyed in reverse, so the loop (and the game's components)
    // goes before the devices it borrows, and the services last of all.
    std::unique_ptr<ServicesInstallation> services;
    // The game's registry, database and managers for this run; the scenes' components still find them
    // while they go with the loop.
    Config::GameSession session;
    Platform::FakeClock* fakeClock = nullptr;
    Platform::SimulatedAdNetwork* adNetwork = nullptr;
    std::optional<Platform::FakeServices> fakes;
    std::unique_ptr<Backends::IBackend> device;
    std::unique_ptr<Engine::EngineLoop> frameLoop;
    std::unique_ptr<EngineSystems> systems;
    std::unique_ptr<ScriptedRunInput> scriptInput;
    SettingsConVarInspector settingsConVars;
    std::unique_ptr<AutomationDriver> automation;
    Engine::PixelSize reportedWindow;
    bool firstFrameDone = false;
    bool stopping = false;
};

} // namespace Quorlan::Tapstride::App
