#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

/// The privacy terms, asked once: until the player accepts them the window waits (a tap beside it does not
/// dismiss it); once accepted, every later start passes straight on to the daily reward. The policy itself
/// opens in the device's browser. Opened and closed through the window stack. Main thread only.
class Popup_Privacy final : public Quorlan::Tapstride::Engine::ComponentOf<Popup_Privacy> {
public:
    static constexpr const char* PolicyUrl = "https://tapstride.example/privacy";

    Popup_Privacy() = default;
    Popup_Privacy(const Popup_Privacy&) = delete;

    // Editor fields, set by the scene builder.
    Quorlan::Tapstride::Engine::GameObject* DailyReward = nullptr;
    Quorlan::Tapstride::Engine::Button* AcceptPrivacy = nullptr;
    Quorlan::Tapstride::Engine::Button* ReadPrivacy = nullptr;
    std::string URL = PolicyUrl;

    /// Records the acceptance and goes on to the daily reward.
    void Accept();
    /// Opens the privacy policy.
    void Show();

protected:
    void OnEnable() override;

private:
    /// Off the stack, the daily reward on it, and this window gone for the rest of the run.
    void PassOn();
    Quorlan::Tapstride::Engine::Routine PassOnNextFrame();

    bool wired = false;
    bool passed = false;
};
