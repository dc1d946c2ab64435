/*
 * Forwards three phases of the engine's frame to the UI: event processing, layout and window size.
 */
#include "engine/ui/UISystem.h"

#include "engine/backend/IRenderer.h"
#include "engine/scene/EngineLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/layout/LayoutPass.h"

namespace Quorlan::Tapstride::Engine {

void UISystem::BeforeUpdate() {
    if (EventSystem* events = EventSystem::current()) events->Process();
}

void UISystem::Layout() {
    LayoutPass::Run();
}

void UISystem::BeginRender(RenderContext&) {
    EngineLoop* loop = EngineLoop::Current();
    // Without a loop or renderer the canvas keeps the window size it already had.
    if (loop && loop->renderer()) Canvas::windowSize(loop->renderer()->WindowSize());
}

} // namespace Quorlan::Tapstride::Engine
