#pragma once

#include "engine/backend/IInputSource.h"
#include "engine/backend/IRenderer.h"
#include "engine/backend/ITextRasterizer.h"
#include "engine/scene/EngineLoop.h"

namespace Quorlan::Tapstride::Backends {

/// A device the game runs on: the SDL window, or headless. The app picks one, attaches it to the
/// loop and runs `loop.RunFrame(backend.BeginFrame())` until the loop is asked to quit.
class IBackend {
public:
    virtual ~IBackend() = default;

    [[nodiscard]] virtual Engine::IInputSource& inputSource() = 0;
    [[nodiscard]] virtual Engine::IRenderer& renderer() = 0;
    [[nodiscard]] virtual const Engine::ITextRasterizer& textRasterizer() const = 0;

    /// Waits as long as the device wants between frames and returns the seconds the coming frame
    /// stands for: measured on a window, fixed when headless.
    virtual double BeginFrame() = 0;

    /// Lends this backend's devices to the loop (the loop never owns them; keep the backend alive).
    void Attach(Engine::EngineLoop& loop) {
        loop.inputSource(&inputSource());
        loop.renderer(&renderer());
        loop.textRasterizer(&textRasterizer());
    }
};

} // namespace Quorlan::Tapstride::Backends
