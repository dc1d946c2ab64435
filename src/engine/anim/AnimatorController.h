#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimatorState.h"

namespace Quorlan::Tapstride::Engine {

/// The states an animator can play, read from a controller file (assets/anim/<name>.json):
///
///     { "default": "idle",
///       "states": [ { "name": "idle", "loop": true, "tracks": [ ... ] },
///                   { "name": "tap", "next": "idle", "tracks": [
///                       { "path": "", "property": "localScale",
///                         "keys": [ { "time": 0, "value": 1, "ease": "easeOut" },
///                                   { "time": 0.06, "value": 0.92, "ease": "easeOutBack" },
///                                   { "time": 0.12, "value": 1 } ] } ] } ],
///       "triggers": { "tap": "tap" },
///       "bools": { "open": { "true": "shown", "false": "hidden" } } }
///
/// A state may also give "length" (seconds) and "speed". Values: a number, a list of up to four numbers
/// (a localScale of one number scales all axes; [x, y] keeps z at 1), a colour as "#RRGGBB" or "#RRGGBBAA",
/// or true/false for "active" tracks. Triggers and bools are the cheap form of transitions: setting one plays
/// the state it names from whatever state is current.
class AnimatorController {
public:
    AnimatorController() = default;
    /// `file` names the content in errors; every mistake is a ContentError naming the state, track and field.
    AnimatorController(const nlohmann::json& content, std::string file);

    [[nodiscard]] const std::string& name() const { return fileName; }
    [[nodiscard]] const AnimatorState* FindState(std::string_view state) const;
    [[nodiscard]] const std::vector<AnimatorState>& states() const { return stateList; }
    /// The state entered when the animator starts; empty when the controller names none.
    [[nodiscard]] const std::string& defaultState() const { return defaultStateName; }
    /// The state a trigger plays; nullptr for an unknown trigger.
    [[nodiscard]] const std::string* TriggerTarget(std::string_view trigger) const;
    /// The state a bool plays when it becomes `value`; nullptr when the controller does not react to it.
    [[nodiscard]] const std::string* BoolTarget(std::string_view parameter, bool value) const;

private:
    std::string fileName;
    std::vector<AnimatorState> stateList;
    std::string defaultStateName;
    std::map<std::string, std::string, std::less<>> triggers;
    std::map<std::string, std::string, std::less<>> boolsWhenTrue;
    std::map<std::string, std::string, std::less<>> boolsWhenFalse;
};

} // namespace Quorlan::Tapstride::Engine
