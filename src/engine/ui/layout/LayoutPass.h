#pragma once

namespace Quorlan::Tapstride::Engine {

class LayoutController;

/// The frame's layout phase: every enabled layout controller, in stage order (see LayoutController).
class LayoutPass {
public:
    /// Lays out the whole UI now (the UI system calls this once per frame; screens that need settled
    /// rects at once, after filling a list, may call it too).
    static void Run();

private:
    friend class LayoutController;
    static void Register(LayoutController& controller);
    static void Unregister(LayoutController& controller);
};

} // namespace Quorlan::Tapstride::Engine
