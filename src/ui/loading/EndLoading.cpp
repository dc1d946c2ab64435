/*
 * Flashes two windows behind the loading picture, then releases that picture; Awake starts the
 * routine that does it all.
 */
#include "ui/loading/EndLoading.h"

#include "engine/scene/GameObject.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/loading/WindowShown.h"

using namespace Quorlan::Tapstride;

using Quorlan::Tapstride::Helpers::UI::SetShown;

void EndLoading::Awake() {
    StartCoroutine(PrepareWindows());
}

void EndLoading::End() {
    if (auto* loading = Engine::GameObject::FindObjectOfType<LoadingScreen>()) loading->End();
}

Engine::Routine EndLoading::PrepareWindows() {
    co_await Engine::WaitForSeconds{FirstWindowsDelay};
    SetShown(Popup.get(), true);
    SetShown(Achievment.get(), true);
    // They stay shown across a wait so that frames pass in which they can build themselves.
    co_await Engine::WaitForSeconds{FlashSeconds};
    SetShown(Popup.get(), false);
    SetShown(Achievment.get(), false);
    End();
}
