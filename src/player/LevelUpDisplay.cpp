/*
 * Turns a rise of "player_lvl" into a short celebration with two separate timers. The subscription
 * made in Awake calls Celebrate, which restarts the countdown of the numbers and starts the badge
 * coroutine unless one is running. Update runs the countdown and rewrites the numbers until it
 * ends, while Pulse scales the badge and then clears the flag that holds back a second pulse.
 */
#include "player/LevelUpDisplay.h"

#include <cmath>
#include <variant>

#include "config/ConVar.h"
#include "config/Format.h"
#include "config/Settings.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerAccount.h"

namespace Quorlan::Tapstride::Player {

void LevelUpDisplay::Awake() {
    account = GetComponent<PlayerAccount>();
    if (Numbers) Numbers->gameObject().SetActive(false);
    levelChanged = Config::Settings::Instance()
                       .getConVar("player_lvl")
                       .OnValueChange.Subscribe(
                           [this](Config::ConVar&, const Config::Value& oldValue, const Config::Value& newValue) {
                               // get_if gives null for a value of another type, so only a change
                               // from integer to integer can celebrate.
                               const auto* before = std::get_if<std::int32_t>(&oldValue);
                               const auto* after = std::get_if<std::int32_t>(&newValue);
                               if (before && after && *after > *before) Celebrate();
                           });
}

void LevelUpDisplay::OnDestroy() {
    // The callback captures this, so it must not outlive the component.
    levelChanged.Reset();
}

void LevelUpDisplay::Celebrate() {
    numbersLeft = NumbersSeconds;
    ShowNumbers();
    // Levels gained in a row swell the badge once.
    if (Badge && !pulsing && isActiveAndEnabled()) {
        pulsing = true;
        StartCoroutine(Pulse(this));
    }
}

void LevelUpDisplay::Update() {
    if (numbersLeft <= 0) return;
    numbersLeft -= Engine::Time::deltaTime();
    if (numbersLeft > 0) {
        ShowNumbers(); // the bar keeps filling with what is still to come
    } else {
        numbersLeft = 0;
        if (Numbers) Numbers->gameObject().SetActive(false);
    }
}

void LevelUpDisplay::ShowNumbers() {
    if (!Numbers || !account) return;
    const double onBar = std::floor(static_cast<double>(account->GetExperience()));
    // Level 1 with 7.8 experience reads "7 / 19", as 1.1^2 × 8 × 2 = 19.36 is rounded.
    const double needed = std::round(static_cast<double>(PlayerAccount::GetExpForLvl(account->GetLevel() + 1)));
    Numbers->text(Config::Format::Text("{0} / {1}", {static_cast<long long>(onBar), static_cast<long long>(needed)}));
    Numbers->gameObject().SetActive(true);
}

Engine::Routine LevelUpDisplay::Pulse(LevelUpDisplay* display) {
    Engine::RectTransform& badge = display->Badge->rectTransform();
    float elapsed = 0;
    while (elapsed < PulseSeconds) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        // Up to PulseScale at the middle of the pulse and back, along half a sine wave.
        const float phase = std::fmin(elapsed / PulseSeconds, 1.0f);
        // A quarter of the way through, the scale is 1 + 0.35 × 0.707, about 1.25. The cap on
        // phase keeps a long last frame from taking the sine below zero and shrinking the badge.
        const float scale = 1 + (PulseScale - 1) * std::sin(phase * 3.14159265f);
        badge.localScale({scale, scale});
    }
    badge.localScale({1, 1});
    display->pulsing = false;
}

} // namespace Quorlan::Tapstride::Player
