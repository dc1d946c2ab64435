#include "app/GameRun.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include "app/DataFolderLock.h"
#include "app/EmptyCanvasScene.h"
#include "app/QuitSignals.h"
#include "backends/IBackend.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/core/LogFile.h"
#include "engine/res/Resources.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "platform/DesktopServices.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/app/IAppControl.h"
#include "platform/clock/FakeClock.h"
#include "platform/clock/SystemClock.h"
#include "platform/screen/IScreen.h"
#include "platform/storage/IDataDirectory.h"
#include "scenes/SceneRegistry.h"

namespace Quorlan::Tapstride::App {

/// Installs the platform services and the log file for the life of the run, and takes both away after.
class GameRun::ServicesInstallation {
public:
    ServicesInstallation(const GameRunOptions& options, Platform::FakeClock*& clock,
                         std::optional<Platform::FakeServices>& fakes) {
        if (options.services == GameRunOptions::PlatformServices::Fake) {
            fakes = Platform::InstallFakeServices(options.dataDirectory);
            clock = fakes->Clock;
        } else if (options.scripted) {
            // A script moves time itself, from the real present so dates look like a player's.
            Platform::SystemClock system;
            auto scriptClock =
                std::make_unique<Platform::FakeClock>(system.NowUnixMilliseconds(), system.LocalUtcOffsetSeconds());
            clock = scriptClock.get();
            Platform::InstallDesktopServices(options.dataDirectory, Platform::DesktopDevice::DefaultIdentifierKey,
                                             std::move(scriptClock));
        } else {
            Platform::InstallDesktopServices(options.dataDirectory);
        }
        const std::filesystem::path folder = Platform::Services::Current().DataDirectory().Path();
        try {
            // Before the log too: a second copy must not touch anything of the first one's.
            lock = std::make_unique<DataFolderLock>(folder);
        } catch (...) {
            Platform::Services::Current().Reset();
            throw;
        }
        Engine::Log::SetFile(folder / "tapstride.log");
    }
    ~ServicesInstallation() {
        Engine::Log::SetFile({});
        Platform::Services::Current().Reset();
    }
    ServicesInstallation(const ServicesInstallation&) = delete;
    ServicesInstallation& operator=(const ServicesInstallation&) = delete;

private:
    std::unique_ptr<DataFolderLock> lock;
};

namespace {

std::unique_ptr<Backends::IBackend> MakeBackend(const GameRunOptions& options) {
    if (options.headless) {
        return std::make_unique<Backends::Headless::HeadlessBackend>(options.frameSeconds, options.assetsFolder);
    }
    return std::make_unique<Backends::Sdl::SdlBackend>(options.assetsFolder, options.renderer,
                                                       options.rasterCacheFolder);
}

void LoadGameScenes() {
    if (Scenes::RegisterScenes() > 0) {
        Engine::SceneManager::LoadScene(0);
    } else {
        LoadEmptyCanvasScene();
    }
}

} // namespace

GameRun::GameRun(GameRunOptions options) : settings(std::move(options)) {
    if (!(settings.frameSeconds > 0)) throw std::invalid_argument("the frame time must be above 0");
    services = std::make_unique<ServicesInstallation>(settings, fakeClock, fakes);
    if (settings.headless || settings.scripted) {
        // Frames of a fixed length must meet adverts that take as long every time: the network's time
        // moves with them, and its draws repeat with its seed.
        Platform::Services& installed = Platform::Services::Current();
        auto stepped = std::make_unique<Platform::SimulatedAdNetwork>(
            Platform::AdNetworkSettings::Read(installed.DataDirectory().Path()),
            Platform::SimulatedAdNetwork::Pace::Stepped);
        adNetwork = stepped.get();
        installed.AdNetwork(std::move(stepped));
    }
    if (!settings.assetsFolder.empty()) Engine::Resources::UseAssetsFolder(settings.assetsFolder);
    device = MakeBackend(settings);
    frameLoop = std::make_unique<Engine::EngineLoop>();
    device->Attach(*frameLoop);
    scriptInput = std::make_unique<ScriptedRunInput>(&device->inputSource());
    if (settings.scripted) frameLoop->inputSource(scriptInput.get());
    systems = std::make_unique<EngineSystems>(*frameLoop);
    ReportWindowSize();

    RunHook(settings.hooks.beforeFirstSceneLoad, "before the first scene");
    if (settings.loadFirstScene) {
        settings.loadFirstScene();
    } else {
        LoadGameScenes();
    }

    AutomationDriver::Devices devices;
    devices.runFrame = [this] { return RunFrame(); };
    devices.input = &scriptInput->script();
    devices.renderer = &device->renderer();
    devices.clock = fakeClock;
    devices.adNetwork = &Platform::Services::Current().AdNetwork();
    devices.conVars = settings.conVars != nullptr ? settings.conVars : &settingsConVars;
    devices.output = settings.output != nullptr ? settings.output : &std::cout;
    devices.frameSeconds = settings.frameSeconds;
    automation = std::make_unique<AutomationDriver>(std::move(devices));
}

GameRun::~GameRun() {
    // The scenes go first, while the devices and services they may touch in OnDestroy are still there.
    automation.reset();
    systems.reset();
    frameLoop.reset();
}

bool GameRun::RunFrame() {
    if (stopping) return false;
    double seconds = device->BeginFrame();
    // A script's frames in a window all stand for the same time, whatever the window's real pace, so it
    // repeats; a headless backend's frames already do, and keep the time it was told to give them.
    if (settings.scripted && !settings.headless) seconds = settings.frameSeconds;
    ReportWindowSize();
    // What the network has to say by the end of this frame's time arrives before the frame runs.
    if (adNetwork != nullptr) adNetwork->Advance(seconds);
    frameLoop->RunElapsed(seconds);
    if (!firstFrameDone) {
        firstFrameDone = true;
        RunHook(settings.hooks.afterFirstSceneLoad, "after the first scene");
    }
    if (QuitSignals::Received()) DeliverEndOfProcess();
    if (frameLoop->quitRequested() || Platform::Services::Current().AppControl().QuitRequested()) stopping = true;
    return !stopping;
}

void GameRun::ReportWindowSize() {
    Engine::PixelSize window = device->renderer().WindowSize();
    if (window == reportedWindow || window.width <= 0 || window.height <= 0) return;
    reportedWindow = window;
    Platform::IScreen& screen = Platform::Services::Current().Screen();
    screen.Report(window.width, window.height, screen.Dpi());
}

void GameRun::RunHook(const std::function<void()>& hook, const char* name) {
    if (!hook) return;
    try {
        hook();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("start-up hook ") + name + " failed: " + error.what());
    }
}

void GameRun::DeliverEndOfProcess() {
    // What a phone does when the app is sent away, so the game saves before the process ends.
    frameLoop->DeliverAppEvent(Engine::AppEvent::FocusLost);
    frameLoop->DeliverAppEvent(Engine::AppEvent::Paused);
    frameLoop->DeliverAppEvent(Engine::AppEvent::QuitRequested);
    stopping = true;
}

} // namespace Quorlan::Tapstride::App
