/*
 * Turns a stored end time into a countdown text: each frame Refresh subtracts the current time
 * from it and rewrites the text only when the whole seconds differ.
 */
#include "rewards/BoostTimeLeft.h"

#include <algorithm>

#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "config/Timestamp.h"
#include "engine/ui/Text.h"
#include "rewards/FreeReward.h"

namespace Quorlan::Tapstride::Popups {

void BoostTimeLeft::Awake() {
    endsAt = &Config::Settings::Instance().getConVar<Config::ConVarInteger>("gold_multiplier_time");
}

void BoostTimeLeft::OnEnable() {
    // The time left is never below 0, so -1 matches nothing and the text is written anew each time
    // this is enabled.
    shown = -1;
    Refresh();
}

void BoostTimeLeft::Update() {
    Refresh();
}

void BoostTimeLeft::Refresh() {
    if (Text == nullptr || endsAt == nullptr) return;
    // The boost counts its last second as running (doubling holds while now <= the end).
    const std::int64_t left =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(endsAt->getInt()) - Config::Timestamp::time());
    if (left == shown) return;
    shown = left;
    Text->text(FreeReward::CooldownText(static_cast<float>(left)));
}

} // namespace Quorlan::Tapstride::Popups
