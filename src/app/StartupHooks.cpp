#include "app/StartupHooks.h"

#include "save/InitScript.h"

namespace Quorlan::Tapstride::App {

StartupHooks GameStartupHooks() {
    StartupHooks hooks;
    // The game's start-up hook (settings and save loaded, launch counted, economy managers made) and its
    // after-load companion, run exactly where an engine would run them.
    hooks.beforeFirstSceneLoad = &Save::InitScript::OnBeforeSceneLoadRuntimeMethod;
    hooks.afterFirstSceneLoad = &Save::InitScript::OnAfterSceneLoadRuntimeMethod;
    return hooks;
}

} // namespace Quorlan::Tapstride::App
