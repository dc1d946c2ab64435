/*
 * Locks the button on enable, adds up frame time in Update and unlocks it once the total exceeds
 * TimeDelay; disabling unlocks it early.
 */
#include "ui/helpers/ButtonDelay.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Button.h"

namespace Quorlan::Lacemend::Helpers::UI {

namespace Engine = Tapstride::Engine;

void ButtonDelay::Awake() {
    me = GetComponent<Engine::Button>();
    if (me == nullptr) Engine::Log::Error("ButtonDelay on '" + gameObject().name() + "' has no Button to delay");
}

Engine::Button* ButtonDelay::Me() {
    if (me == nullptr) me = GetComponent<Engine::Button>();
    return me;
}

void ButtonDelay::OnEnable() {
    if (Engine::Button* button = Me()) button->interactable(false);
    Cooldown = 0;
}

void ButtonDelay::Update() {
    Engine::Button* button = Me();
    if (button == nullptr) return;
    // The comparison is strict and comes before the addition: with TimeDelay 1 and frames of 0.25
    // s, the fifth Update brings Cooldown to 1.25 and the sixth unlocks.
    if (Cooldown > TimeDelay && !button->interactable()) {
        button->interactable(true);
    } else {
        Cooldown += Engine::Time::deltaTime();
    }
}

void ButtonDelay::OnDisable() {
    if (Engine::Button* button = Me()) button->interactable(true);
}

void ButtonDelay::RemapReferences(const Engine::ReferenceMap& map) { map.Remap(me); }

} // namespace Quorlan::Lacemend::Helpers::UI
