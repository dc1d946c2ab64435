#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Animator;
class AnimatorController;
} // namespace Quorlan::Tapstride::Engine

/// Plays the window opening animation every time its element is shown. The element needs an Animator;
/// a CanvasGroup on it lets the animation fade the window in as well as scale it.
class PopupEffect final : public Quorlan::Tapstride::Engine::ComponentOf<PopupEffect> {
public:
    static constexpr std::string_view ControllerPath = "anim/animacje/Image2";
    static constexpr std::string_view OpeningState = "animacjaokna";

    void RemapReferences(const Quorlan::Tapstride::Engine::ReferenceMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void TakeAnimator();

    /// Shared by every window. Asked of Resources each time an animator is taken (Resources keeps it loaded
    /// once), so it is never a pointer into an assets folder that tests have since switched away from.
    static const Quorlan::Tapstride::Engine::AnimatorController* controller;
    Quorlan::Tapstride::Engine::Animator* animator = nullptr;
};
