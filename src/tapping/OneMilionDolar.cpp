/*
 * Ties a cash fill to the button on the same object from Awake to OnDestroy; without a button
 * nothing is registered.
 */
#include "tapping/OneMilionDolar.h"

#include <limits>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "player/PlayerAccount.h"

using Quorlan::Tapstride::Player::PlayerAccount;

void OneMilionDolar::Awake() {
    button = GetComponent<Quorlan::Tapstride::Engine::Button>();
    if (button) clickListener = button->onClick.AddListener([this] { Click(); });
}

void OneMilionDolar::OnDestroy() {
    // The listener captures this, so it must be removed before the component is gone.
    if (button) button->onClick.RemoveListener(clickListener);
}

void OneMilionDolar::Click() {
    PlayerAccount::Loaded("the million-dollar button").Cash(std::numeric_limits<float>::max());
}
