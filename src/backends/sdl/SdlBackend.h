#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "backends/IBackend.h"
#include "backends/sdl/ExposureWatch.h"
#include "backends/sdl/RenderResources.h"
#include "backends/sdl/RendererChoice.h"
#include "backends/sdl/SdlInputSource.h"
#include "backends/sdl/SdlTextRasterizer.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/SdlWindowRenderer.h"
#include "backends/sdl/SpriteAlphaSampler.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// The desktop game: an SDL window with its renderer, mouse, touch, keyboard and window events,
/// SDL_ttf text metrics, SDL_mixer sound and a game controller's rumble for vibrations.
///
/// While it lives, the engine's audio output plays through SDL_mixer (or stays silent, with one
/// warning, when there is no sound device; the silent device is put back before SDL shuts down),
/// and images' alpha hit tests read its sprite rasters.
class SdlBackend final : public IBackend {
public:
    /// `assetsFolder` empty: the engine's assets folder. Throws std::runtime_error when no window
    /// can be opened (no display); the app then reports it or runs headless.
    /// `renderer`: forces the accelerated or the software renderer; empty reads TAPSTRIDE_RENDERER.
    /// `rasterCacheFolder`: where large SVG rasters are kept between runs; empty keeps none.
    explicit SdlBackend(const std::filesystem::path& assetsFolder = {},
                        std::optional<RendererChoice> renderer = std::nullopt,
                        const std::filesystem::path& rasterCacheFolder = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    [[nodiscard]] Engine::IInputSource& inputSource() override { return input; }
    [[nodiscard]] SdlWindowRenderer& renderer() override { return windowRenderer; }
    [[nodiscard]] const Engine::ITextRasterizer& textRasterizer() const override { return text; }
    /// Real time since the previous frame. Waits first as the window needs: to 60 frames a second
    /// without vsync, 30 while unfocused, and while the last frame showed nothing new, until an event
    /// or a short timeout (a second while minimised). A stall longer than the wait plus a third of a
    /// second is cut, so a stalled window does not fast-forward the game.
    double BeginFrame() override;

    [[nodiscard]] SdlWindow& window() { return gameWindow; }

    /// The longest stall reported beyond the planned wait; longer ones are cut to this.
    static constexpr double MaxFrameSeconds = 1.0 / 3.0;

private:
    /// The seconds the coming frame should wait for, from the window's state and the last frame.
    [[nodiscard]] double FrameInterval() const;

    RenderResources resources;
    SdlWindow gameWindow;
    SdlWindowRenderer windowRenderer;
    SdlInputSource input;
    SdlTextRasterizer text;
    SpriteAlphaSampler alphaSampler;
    ExposureWatch exposure;
    std::uint64_t lastFrameCounter = 0;
    bool waitsForEvents = true;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
