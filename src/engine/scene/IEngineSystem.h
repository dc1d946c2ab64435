#pragma once

namespace Quorlan::Tapstride::Engine {

class RenderContext;

/// A piece of the engine that takes part in every frame without being a component (physics, canvas
/// layout, the event system). Registered with EngineLoop::AddSystem; called in order of registration
/// priority. Each hook has an empty default.
///
/// Frame: input -> scene loading -> [fixed steps: FixedStep(), then components' FixedUpdate] ->
/// BeforeUpdate() -> Start/Update -> routines -> Layout() -> BeginRender(), components' Render,
/// EndRender() -> device render -> end-of-frame routines -> EndOfFrame() -> deferred destroys.
class IEngineSystem {
public:
    virtual ~IEngineSystem() = default;

    /// Once per fixed step, before components' FixedUpdate (physics steps and delivers its contacts here).
    virtual void FixedStep() {}
    /// After the fixed steps, before any Update (pointer events are dispatched here).
    virtual void BeforeUpdate() {}
    /// After Update and the routines: positions and sizes settle before drawing.
    virtual void Layout() {}
    virtual void BeginRender(RenderContext&) {}
    virtual void EndRender(RenderContext&) {}
    /// After the end-of-frame routines, before deferred destroys.
    virtual void EndOfFrame() {}
};

} // namespace Quorlan::Tapstride::Engine
