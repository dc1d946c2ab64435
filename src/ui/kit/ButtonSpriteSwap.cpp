/*
 * Keeps the button's picture in step with its interactable state by comparing the two on enable
 * and on each update, so code that enables or disables the button has nothing to notify.
 */
#include "ui/kit/ButtonSpriteSwap.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quorlan::Tapstride::Kit {

void ButtonSpriteSwap::RemapReferences(const Engine::ReferenceMap& map) {
    map.Remap(button);
    map.Remap(image);
}

void ButtonSpriteSwap::Awake() {
    button = GetComponent<Engine::Button>();
    image = GetComponent<Engine::Image>();
}

void ButtonSpriteSwap::OnEnable() {
    Apply();
}

void ButtonSpriteSwap::Update() {
    Apply();
}

void ButtonSpriteSwap::Apply() {
    if (!button || !image) return;
    const Engine::Sprite* wanted = button->IsInteractable() ? Normal : Disabled;
    // An unset sprite leaves the current picture alone, and an unchanged one is not assigned again
    // every frame.
    if (wanted && image->sprite() != wanted) image->sprite(wanted);
}

} // namespace Quorlan::Tapstride::Kit
