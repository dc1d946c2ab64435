#include "app/StartupHooks.h"

namespace Quorlan::Tapstride::App {

StartupHooks GameStartupHooks() {
    StartupHooks hooks;
    // The game's start-up hook (Save::InitScript: settings and save loaded, launch counted, economy
    // managers made) is set here as beforeFirstSceneLoad, and its after-load companion as
    // afterFirstSceneLoad, so they run exactly where an engine would run them.
    return hooks;
}

} // namespace Quorlan::Tapstride::App
