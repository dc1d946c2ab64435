#include "backends/sdl/SdlBackend.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "backends/sdl/SdlAudioDevice.h"
#include "backends/sdl/SdlControllerRumble.h"
#include "engine/audio/AudioOutput.h"
#include "engine/haptics/HapticOutput.h"
#include "engine/res/Resources.h"
#include "engine/scene/EngineLoop.h"
#include "engine/ui/Image.h"

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {
constexpr double PacedFrameSeconds = 1.0 / 60.0;
// A window that is visible but not the one the player works in still shows changes, at half the rate.
constexpr double UnfocusedFrameSeconds = 1.0 / 30.0;
// How often an unchanged screen looks again for a change that no event announces (a counter that
// ticks, an animation that starts on a timer). Input wakes it at once.
constexpr double IdleFrameSeconds = 1.0 / 15.0;
// Minimised or hidden: nothing is drawn, game time still has to move on.
constexpr double HiddenFrameSeconds = 1.0;
} // namespace

SdlBackend::SdlBackend(const std::filesystem::path& assetsFolder, std::optional<RendererChoice> renderer,
                       const std::filesystem::path& rasterCacheFolder)
    : resources(assetsFolder, rasterCacheFolder), gameWindow("Tapstride"),
      windowRenderer(gameWindow.window(), resources, ResolveRendererChoice(renderer)),
      input(gameWindow), text(resources.fonts), alphaSampler(resources.sprites) {
    Engine::AudioOutput::Install(SdlAudioDevice::Open());
    Engine::HapticOutput::Install(std::make_unique<SdlControllerRumble>());
    // Drivers without events of their own (offscreen, dummy) make SDL poll for them every millisecond.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    waitsForEvents = name != "offscreen" && name != "dummy";
    Engine::Image::alphaSampler(&alphaSampler);
    const std::filesystem::path& assets = assetsFolder.empty() ? Engine::Resources::AssetsFolder() : assetsFolder;
    gameWindow.SetIcon(assets / "sprites" / "app_icon.png");
}

SdlBackend::~SdlBackend() {
    Engine::Image::alphaSampler(nullptr);
    // The mixer and the controllers must close while SDL is still up.
    Engine::AudioOutput::InstallSilent();
    Engine::HapticOutput::InstallNone();
}

double SdlBackend::FrameInterval() const {
    const SdlEventTranslator& state = input.translator();
    if (state.paused()) return HiddenFrameSeconds;
    // A scene being built behind a picture that stands is built a step a frame: no reason to wait
    // between the steps.
    const Engine::EngineLoop* loop = Engine::EngineLoop::Current();
    if (loop != nullptr && loop->loadingScenes() && !windowRenderer.lastFramePresented()) return 0;
    if (!windowRenderer.busy()) return IdleFrameSeconds;
    if (!state.focused()) return UnfocusedFrameSeconds;
    // With vsync, presenting already waited for the display.
    return windowRenderer.vsync() ? 0 : PacedFrameSeconds;
}

double SdlBackend::BeginFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto secondsSince = [&](std::uint64_t counter) {
        return static_cast<double>(SDL_GetPerformanceCounter() - counter) / frequency;
    };
    if (lastFrameCounter == 0) {
        lastFrameCounter = SDL_GetPerformanceCounter();
        return 0;
    }
    const double interval = FrameInterval();
    const double wait = interval - secondsSince(lastFrameCounter);
    if (wait > 0) {
        const auto milliseconds = static_cast<int>(wait * 1000.0);
        if (interval > PacedFrameSeconds && waitsForEvents) {
            // Nothing to show: sleep until an event arrives or the interval is up, whichever is first.
            SDL_WaitEventTimeout(nullptr, milliseconds);
        } else {
            SDL_Delay(static_cast<Uint32>(milliseconds));
        }
    }
    if (exposure.Take()) windowRenderer.Invalidate();
    double elapsed = secondsSince(lastFrameCounter);
    lastFrameCounter = SDL_GetPerformanceCounter();
    // A sleep we chose is time that passed for the game; only a stall beyond it is cut.
    return std::clamp(elapsed, 0.0, interval + MaxFrameSeconds);
}

} // namespace Quorlan::Tapstride::Backends::Sdl
