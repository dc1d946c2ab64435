#pragma once

#include <string>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarBool;
class ConVarInteger;
} // namespace Quorlan::Tapstride::Config
namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Text;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Boost {

/// What every timed boost button shares: a stock of boosts in the integer ConVar `ConVarName`, a running flag
/// in the bool `ConVarName` + "_active", and while a boost runs its countdown on the button (child 2's text).
/// What a boost does is StartBoost and StopBoost of the boost itself. A restart always begins idle.
/// Sits on its button. Main thread only.
class BaseBoost : public Engine::Component {
public:
    // Editor fields.
    std::string ConVarName;
    float BaseDuration = 60;
    const Engine::Sprite* BoostAvailable = nullptr;
    const Engine::Sprite* BoostNotAvailable = nullptr;
    /// Shown over the canvas when a boost starts; optional.
    const Engine::GameObject* ParticleOnStart = nullptr;

    void OnClick();
    [[nodiscard]] float RemainingTime() const { return remainingTime; }

protected:
    BaseBoost() = default;
    BaseBoost(const BaseBoost&) = delete;

    virtual void StartBoost() = 0;
    virtual void StopBoost() = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCountChanged(const Config::Value& newValue);

    float remainingTime = 0;
    Engine::Text* BoostText = nullptr;
    Config::ConVarInteger* BoostCount = nullptr;
    Config::ConVarBool* BoostActive = nullptr;
    Engine::Button* button = nullptr;
    Engine::Subscription countChanged;
};

} // namespace Quorlan::Tapstride::Boost
