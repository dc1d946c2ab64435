#pragma once

#include <cmath>

#include "accessories/AccessoriesManagement.h"
#include "engine/scene/EngineLoop.h"
#include "save/InitScript.h"
#include "save/SaveGuard.h"
#include "platform/clock/FakeClock.h"
#include "skins/PlayerController.h"
#include "skins/SkinManagement.h"
#include "support/TapFixture.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Testing {

/// Stands in for the main scene's start-up component until the scenes exist: it checks every frame
/// whether the running research has come to its end.
class ResearchClock final : public Engine::ComponentOf<ResearchClock> {
protected:
    void Update() override { Tokens::TokensManagement::Instance().CheckUpgrades(); }
};

/// The main screen's economy as a launch brings it up: the start-up hook, then the player controller with
/// skins and accessories, the account, the sneaker, the research check and the save guard, built from the
/// real components with their fields set as the scene builder will. Relaunch() ends that run and starts
/// a new one from what is on disk.
class SessionFixture : public TapFixture {
protected:
    SessionFixture() { ForgetCollections(); }
    ~SessionFixture() override { ForgetCollections(); }

    void Launch() {
        Save::InitScript::OnBeforeSceneLoadRuntimeMethod();
        launched.push_back(&Create("Player"));
        launched.back()->AddComponent<Player::PlayerController>();
        MakeSneaker();
        launched.push_back(&account->gameObject());
        launched.push_back(&kebab->gameObject());
        launched.push_back(&Create("ResearchClock"));
        launched.back()->AddComponent<ResearchClock>();
        launched.push_back(&Create("SaveGuard"));
        guard = &launched.back()->AddComponent<Save::SaveGuard>();
    }

    /// The objects of this run go (they save nothing as they go), and the next launch starts.
    void Relaunch() {
        for (Engine::GameObject* object : launched)
            Engine::Destroy(object);
        launched.clear();
        loop.ProcessDeferredDestroys();
        account = nullptr;
        kebab = nullptr;
        guard = nullptr;
        ForgetCollections();
        Launch();
    }

    /// Frames of `seconds` each, with the clock moving along as on a device.
    void Play(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) {
            Fakes().Clock->Advance(std::llround(seconds * 1000));
            Frame(seconds);
        }
    }

    Save::SaveGuard* guard = nullptr;

private:
    static void ForgetCollections() {
        Skins::SkinManagement::ResetInstance();
        Accessories::AccessoriesManagement::ResetInstance();
    }

    std::vector<Engine::GameObject*> launched;
};

} // namespace Quorlan::Tapstride::Testing
