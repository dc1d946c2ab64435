#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

/// The loading-screen release for a scene without a privacy step: one second after it is created it shows
/// its two windows for a tenth of a second, so they build themselves out of sight, then lets the loading
/// screen finish. Unassigned windows and a missing loading screen are skipped. Main thread only.
class EndLoading final : public Quorlan::Tapstride::Engine::ComponentOf<EndLoading> {
public:
    static constexpr float FirstWindowsDelay = 1.0f;
    static constexpr float FlashSeconds = 0.1f;

    // Editor fields: window objects of the scene.
    Quorlan::Tapstride::Engine::GameObject* Popup = nullptr;
    Quorlan::Tapstride::Engine::GameObject* Achievment = nullptr;

    /// Lets the loading screen finish, if there is one.
    void End();

protected:
    void Awake() override;

private:
    Quorlan::Tapstride::Engine::Routine PrepareWindows();
};
