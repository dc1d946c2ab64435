#include "backends/sdl/SdlBackend.h"

#include <algorithm>

#include "backends/sdl/SdlAudioDevice.h"
#include "engine/audio/AudioOutput.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {
constexpr double PacedFrameSeconds = 1.0 / 60.0;
}

SdlBackend::SdlBackend(const std::filesystem::path& assetsFolder)
    : resources(assetsFolder), gameWindow("Tapstride"), windowRenderer(gameWindow.window(), resources),
      input(gameWindow), text(resources.fonts), alphaSampler(resources.sprites) {
    Engine::AudioOutput::Install(SdlAudioDevice::Open());
    Engine::Image::alphaSampler(&alphaSampler);
    const std::filesystem::path& assets = assetsFolder.empty() ? Engine::Resources::AssetsFolder() : assetsFolder;
    gameWindow.SetIcon(assets / "sprites" / "app_icon.png");
}

SdlBackend::~SdlBackend() {
    Engine::Image::alphaSampler(nullptr);
    // The mixer must close while SDL is still up.
    Engine::AudioOutput::InstallSilent();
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
    bool paceOurselves = !windowRenderer.vsync() || input.translator().paused();
    if (paceOurselves) {
        double wait = PacedFrameSeconds - secondsSince(lastFrameCounter);
        if (wait > 0) {
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
    double elapsed = secondsSince(lastFrameCounter);
    lastFrameCounter = SDL_GetPerformanceCounter();
    return std::clamp(elapsed, 0.0, MaxFrameSeconds);
}

} // namespace Quorlan::Tapstride::Backends::Sdl
