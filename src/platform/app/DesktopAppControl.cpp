/*
 * Acts on the first quit request only, raising the flag before the handler so a nested Quit()
 * returns at once.
 */
#include "platform/app/DesktopAppControl.h"

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Platform {

void DesktopAppControl::Quit() {
    if (quitRequested) return;
    quitRequested = true;
    Engine::Log::Info("quit requested");
    if (onQuit) onQuit();
}

} // namespace Quorlan::Tapstride::Platform
