#pragma once

#include "engine/scene/IEngineSystem.h"

namespace Quorlan::Tapstride::Engine {

class EngineLoop;

/// The UI's part of every frame: pointer events before any Update (through the current EventSystem),
/// the layout pass in the layout phase, and the canvas fitted to the renderer's window before drawing.
/// The app (or a test) registers one with its loop:
///
///     Engine::UISystem ui;
///     loop.AddSystem(ui);
class UISystem final : public IEngineSystem {
public:
    void BeforeUpdate() override;
    void Layout() override;
    void BeginRender(RenderContext& context) override;
};

} // namespace Quorlan::Tapstride::Engine
