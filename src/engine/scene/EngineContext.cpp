/*
 * Decides which context holds the engine's state: the running one, or a standby built on first
 * need whose pieces pass to the next context made current.
 */
#include "engine/scene/EngineContext.h"

#include <stdexcept>

namespace Quorlan::Tapstride::Engine {

namespace {

EngineContext* running = nullptr;

EngineContext& Standby() {
    static EngineContext standby;
    return standby;
}

} // namespace

EngineContext::~EngineContext() {
    // Set first, so a Get made while pieces are being freed records no new shortcut.
    closing = true;
    shortcuts.clear();
    pieces.Clear();
    if (running == this) running = nullptr;
}

std::size_t EngineContext::NextShortcut() {
    static std::size_t kinds = 0;
    return kinds++;
}

EngineContext& EngineContext::Current() {
    return running ? *running : Standby();
}

void EngineContext::MakeCurrent() {
    if (running == this) return;
    if (running) throw std::logic_error("another engine context is already current");
    EngineContext& standby = Standby();
    // Cleared before the takeover, or the standby would go on answering with pieces it no longer
    // owns.
    standby.shortcuts.clear();
    pieces.TakeOver(standby.pieces);
    running = this;
}

} // namespace Quorlan::Tapstride::Engine
