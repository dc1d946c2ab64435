#pragma once

#include <cstdint>

#include "engine/backend/IRenderer.h"

namespace Quorlan::Tapstride::Engine {

/// A renderer that draws nothing and keeps a copy of the last DrawList, for tests and for backends that
/// render on demand (screenshots). Its screenshot support is left to a subclass that can rasterise.
class RecordingRenderer : public IRenderer {
public:
    explicit RecordingRenderer(PixelSize windowSize = {640, 960}) : window(windowSize) {}

    void Render(const DrawList& list) override;
    /// Always throws std::runtime_error: this renderer keeps commands, not pixels.
    void SaveScreenshot(const std::filesystem::path& file) override;
    [[nodiscard]] PixelSize WindowSize() const override { return window; }
    void WindowSize(PixelSize size) { window = size; }

    [[nodiscard]] const DrawList& lastFrame() const { return last; }
    [[nodiscard]] std::uint64_t framesRendered() const { return frames; }

private:
    PixelSize window;
    DrawList last;
    std::uint64_t frames = 0;
};

} // namespace Quorlan::Tapstride::Engine
