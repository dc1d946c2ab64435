#include "ui/helpers/PopupEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/ReferenceMap.h"

namespace Engine = Quorlan::Tapstride::Engine;

const Engine::AnimatorController* PopupEffect::controller = nullptr;

void PopupEffect::Start() {
    // The first OnEnable came before Start and already did this; doing it again would hand the animator its
    // controller anew and cut the opening animation short.
    if (animator == nullptr) TakeAnimator();
}

void PopupEffect::OnEnable() {
    if (animator == nullptr) TakeAnimator();
    if (animator != nullptr) animator->Play(OpeningState);
}

void PopupEffect::TakeAnimator() {
    controller = Engine::Resources::LoadAnimatorController(ControllerPath);
    animator = GetComponent<Engine::Animator>();
    if (animator == nullptr) {
        Engine::Log::Error("PopupEffect on '" + gameObject().name() + "' has no Animator to play the window opening");
        return;
    }
    animator->runtimeAnimatorController(controller);
}

void PopupEffect::RemapReferences(const Engine::ReferenceMap& map) { map.Remap(animator); }
