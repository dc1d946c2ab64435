#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"


/// The loading-screen release for a scene without a privacy step: one second after it is created it shows
/// its two windows for a tenth of a second, so they build themselves out of sight, then lets the loading
/// screen finish. Unassigned windows and a missing loading screen are skipped. Main thread only.
class EndLoading final : public Quorlan::Tapstride::Engine::ComponentOf<EndLoading> {
public:
    static constexpr float FirstWindowsDelay = 1.0f;
    static constexpr float FlashSeconds = 0.1f;

    // Editor fields: window objects elsewhere in the scene; one destroyed before the routine reaches it
    // reads as null.
    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::GameObject> Popup;
    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::GameObject> Achievment;

    /// Lets the loading screen finish, if there is one.
    void End();

protected:
    void Awake() override;

private:
    Quorlan::Tapstride::Engine::Routine PrepareWindows();
};
