#pragma once

#include <cstdint>

#include "engine/backend/IRenderer.h"

namespace Quorlan::Tapstride::Engine {

/// A renderer that keeps a copy of the last DrawList, for tests and for backends that render on demand
/// (screenshots). Its screenshot support is left to a subclass that can rasterise.
///
/// A frame whose list is the same as the last one presented is not presented again: an idle screen is
/// mostly identical frames, and drawing them costs the whole frame for nothing. A subclass that draws
/// does so in Present; Invalidate makes the next frame present even when unchanged (the window was
/// resized or uncovered and lost its pixels).
class RecordingRenderer : public IRenderer {
public:
    explicit RecordingRenderer(PixelSize windowSize = {640, 960}) : window(windowSize) {}

    void Render(const DrawList& list) override;
    /// Always throws std::runtime_error: this renderer keeps commands, not pixels.
    void SaveScreenshot(const std::filesystem::path& file) override;
    [[nodiscard]] PixelSize WindowSize() const override { return window; }
    void WindowSize(PixelSize size) { window = size; }

    /// The next frame is presented whatever it holds.
    void Invalidate() { invalidated = true; }

    [[nodiscard]] const DrawList& lastFrame() const { return last; }
    /// Frames handed to Render.
    [[nodiscard]] std::uint64_t framesRendered() const { return frames; }
    /// Frames that differed from the one before (or followed an Invalidate) and were presented.
    [[nodiscard]] std::uint64_t framesPresented() const { return presented; }
    /// Whether the last frame handed to Render was presented.
    [[nodiscard]] bool lastFramePresented() const { return lastPresented; }

protected:
    /// Whether the next frame will be presented whatever it holds.
    [[nodiscard]] bool invalidatePending() const { return invalidated; }
    /// Draws `list` (the copy kept as lastFrame) on the device; nothing here.
    virtual void Present(const DrawList& list);

private:
    PixelSize window;
    DrawList last;
    std::uint64_t frames = 0;
    std::uint64_t presented = 0;
    bool invalidated = true;
    bool lastPresented = false;
};

} // namespace Quorlan::Tapstride::Engine
