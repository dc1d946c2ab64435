#pragma once

#include <filesystem>

#include "backends/IBackend.h"
#include "backends/headless/HeadlessRenderer.h"
#include "backends/sdl/RenderResources.h"
#include "backends/sdl/SdlTextRasterizer.h"
#include "backends/sdl/SpriteAlphaSampler.h"
#include "engine/backend/ScriptedInputSource.h"

namespace Quorlan::Tapstride::Backends::Headless {

/// The game with no window and no sound, for tests and automation.
///
/// Frames are deterministic: each stands for the same fixed time and none waits for a clock.
/// Input comes only from code (taps, touches, app events queued on `scriptedInput()`); each
/// frame's DrawList is recorded, and screenshots are rendered from it in software. Text is
/// measured with the same fonts as the window, so layouts match, and images' alpha hit tests read
/// the same sprite rasters while it lives. Needs no display and no sound card: works with
/// SDL_VIDEODRIVER unset, offscreen or dummy, and without an X server.
class HeadlessBackend final : public IBackend {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    explicit HeadlessBackend(double frameSeconds = DefaultFrameSeconds, const std::filesystem::path& assetsFolder = {});
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    [[nodiscard]] Engine::IInputSource& inputSource() override { return input; }
    [[nodiscard]] HeadlessRenderer& renderer() override { return recorder; }
    [[nodiscard]] const Engine::ITextRasterizer& textRasterizer() const override { return text; }
    /// The fixed frame time, at once.
    double BeginFrame() override { return frameTime; }

    [[nodiscard]] Engine::ScriptedInputSource& scriptedInput() { return input; }
    [[nodiscard]] const Engine::DrawList& lastDrawList() const { return recorder.lastFrame(); }
    [[nodiscard]] double frameSeconds() const { return frameTime; }
    /// Changes the time later frames stand for (a script fast-forwarding); negative is taken as 0.
    void frameSeconds(double seconds) { frameTime = seconds < 0 ? 0 : seconds; }

private:
    double frameTime;
    Sdl::RenderResources resources;
    HeadlessRenderer recorder;
    Engine::ScriptedInputSource input;
    Sdl::SdlTextRasterizer text;
    Sdl::SpriteAlphaSampler alphaSampler;
};

} // namespace Quorlan::Tapstride::Backends::Headless
