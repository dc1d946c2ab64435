#pragma once

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarInteger;
}
namespace Quorlan::Tapstride::Engine {
class Animator;
class Image;
} // namespace Quorlan::Tapstride::Engine

/// The hint that points new players at the skins: hidden (its animator and image off) until the player has
/// passed level 3 ("max_lvl"), and removed for good once they own a skin ("total_ownedskins"). Both ConVars
/// must be registered before the element is created (see TutorialConVars.h); if they are not, creation fails
/// with the registry's error and the element stays as the scene made it.
class ShowTutorialAnim final : public Quorlan::Tapstride::Engine::ComponentOf<ShowTutorialAnim> {
public:
    static constexpr int HiddenUpToLevel = 3;

    ShowTutorialAnim() = default;
    /// A copy starts unsubscribed; its own Awake takes its own element's parts.
    ShowTutorialAnim(const ShowTutorialAnim& other) : ComponentOf(other) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOwnedSkinsChanged(const Quorlan::Tapstride::Config::Value& newValue);
    void OnMaxLevelChanged(const Quorlan::Tapstride::Config::Value& newValue);
    void Show(bool visible);

    Quorlan::Tapstride::Config::ConVarInteger* ownedSkins = nullptr;
    Quorlan::Tapstride::Config::ConVarInteger* maxLvl = nullptr;
    Quorlan::Tapstride::Engine::Animator* animator = nullptr;
    Quorlan::Tapstride::Engine::Image* image = nullptr;
    Quorlan::Tapstride::Engine::Subscription ownedSkinsChanged;
    Quorlan::Tapstride::Engine::Subscription maxLvlChanged;
};
