/*
 * Turns the JSON of an animator controller into a checked, in-memory list of states plus lookup
 * tables for triggers and bools. The constructor drives it all: it reads the states first, each
 * through its tracks down to the keys and their values, and then checks every name that refers to
 * a state against the finished list. Content that breaks a rule is reported through
 * ContentReader's Fail at the entry and field concerned. Afterwards the lookups only read, and
 * answer an unknown name with nullptr.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/res/ContentReader.h"

namespace Quorlan::Tapstride::Engine {

namespace {

// Accepts exactly '#' plus 6 or 8 hex digits and gives channels in 0..1. "#FF8000" becomes 1,
// 128/255 (about 0.502) and 0, with alpha left at its initial 1; a fourth pair would overwrite
// that alpha.
std::optional<AnimationValue> ParseHexColour(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    AnimationValue colour{0, 0, 0, 1};
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        unsigned int byte = 0;
        const char* begin = text.data() + 1 + channel * 2;
        auto [end, error] = std::from_chars(begin, begin + 2, byte, 16);
        // The end check catches a pair such as "1G", where from_chars succeeds after reading just
        // one digit.
        if (error != std::errc() || end != begin + 2) {
            return std::nullopt;
        }
        colour[channel] = static_cast<float>(byte) / 255.0F;
    }
    return colour;
}

// Callers must keep `max` within the four slots of an AnimationValue, since the list is written by
// index with no other bound. Slots beyond the list's size stay 0, so a caller that needs another
// default sets it afterwards.
std::optional<AnimationValue> Numbers(const nlohmann::json& value, std::size_t min, std::size_t max) {
    if (!value.is_array() || value.size() < min || value.size() > max) {
        return std::nullopt;
    }
    AnimationValue numbers{};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            return std::nullopt;
        }
        numbers[i] = value[i].get<float>();
    }
    return numbers;
}

// The accepted JSON shape depends on the property, and unused slots are 0. The cases count on Fail
// not returning: if it did, control would run on into the next property's case.
AnimationValue ReadValue(const ContentReader& key, AnimatedProperty property) {
    const nlohmann::json& value = key.Require<nlohmann::json>("value");
    switch (property) {
    case AnimatedProperty::LocalScale:
        if (value.is_number()) {
            float uniform = value.get<float>();
            return {uniform, uniform, uniform, 0};
        }
        if (auto scale = Numbers(value, 2, 3)) {
            // Numbers leaves a missing z at 0, which would flatten the object, so [2, 3] is stored
            // as 2, 3, 1.
            if (value.size() == 2) {
                (*scale)[2] = 1;
            }
            return *scale;
        }
        key.Fail("value", "expected a number or a list of 2 or 3 numbers");
    case AnimatedProperty::AnchoredPosition:
    case AnimatedProperty::SizeDelta:
        if (auto vector = Numbers(value, 2, 2)) {
            return *vector;
        }
        key.Fail("value", "expected a list of 2 numbers");
    case AnimatedProperty::LocalRotation:
    case AnimatedProperty::Alpha:
    case AnimatedProperty::CanvasGroupAlpha:
        if (value.is_number()) {
            return {value.get<float>(), 0, 0, 0};
        }
        key.Fail("value", "expected a number");
    case AnimatedProperty::Color:
        // A string that is not a valid hex colour drops out of this branch to the same Fail as a
        // list of the wrong size.
        if (value.is_string()) {
            if (auto colour = ParseHexColour(value.get<std::string>())) {
                return *colour;
            }
        } else if (auto colour = Numbers(value, 3, 4)) {
            // A list of three numbers means an opaque colour; without this its alpha would be the
            // 0 left by Numbers.
            if (value.size() == 3) {
                (*colour)[3] = 1;
            }
            return *colour;
        }
        key.Fail("value", "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or a list of 3 or 4 numbers");
    case AnimatedProperty::Active:
        if (value.is_boolean()) {
            // Booleans share the float storage of the other properties, as 1 for true and 0 for
            // false in the first slot.
            return {value.get<bool>() ? 1.0F : 0.0F, 0, 0, 0};
        }
        key.Fail("value", "expected true or false");
    }
    key.Fail("value", "expected a value");
}

AnimationTrack ReadTrack(const ContentReader& track) {
    AnimationTrack result;
    result.path = track.Optional<std::string>("path", "");
    auto property = ParseAnimatedProperty(track.Require<std::string>("property"));
    if (!property) {
        track.Fail("property", "expected one of localScale, anchoredPosition, sizeDelta, localRotation, color, "
                               "alpha, canvasGroupAlpha, active");
    }
    // The property has to be known before the keys are read, because ReadValue picks the value
    // format by it.
    result.property = *property;
    for (const ContentReader& key : track.Entries("keys")) {
        AnimationKey& parsed = result.keys.emplace_back();
        parsed.time = key.Require<float>("time", "a time of 0 or more", [](float t) { return t >= 0; });
        // The new key is already in the list, so its predecessor sits at size - 2. Equal times
        // pass: 0, 0.06, 0.06 is accepted, while 0.06 followed by 0.05 fails.
        if (result.keys.size() > 1 && parsed.time < result.keys[result.keys.size() - 2].time) {
            key.Fail("time", "expected keys in time order");
        }
        parsed.value = ReadValue(key, result.property);
        auto ease = ParseEase(key.Optional<std::string>("ease", "linear"));
        if (!ease) {
            key.Fail("ease", "expected one of linear, easeIn, easeOut, easeInOut, easeOutBack, step");
        }
        parsed.ease = *ease;
    }
    if (result.keys.empty()) {
        track.Fail("keys", "expected at least one key");
    }
    return result;
}

// Reads one state with its tracks. Only the name is required: without the other fields the state
// plays once at speed 1, has no follow-up and has no tracks. Whether `next` names a real state
// cannot be decided here, as later states are not read yet; the constructor does that.
AnimatorState ReadState(const ContentReader& state) {
    AnimatorState result;
    result.name = state.Require<std::string>("name", "a non-empty name", [](const std::string& n) { return !n.empty(); });
    result.loop = state.Optional<bool>("loop", false);
    result.next = state.Optional<std::string>("next", "");
    result.speed = state.Has("speed") ? state.Require<float>("speed", "a positive number", [](float s) { return s > 0; })
                                      : 1.0F;
    if (state.Has("tracks")) {
        for (const ContentReader& track : state.Entries("tracks")) {
            result.tracks.push_back(ReadTrack(track));
        }
    }
    float latestKey = 0;
    for (const AnimationTrack& track : result.tracks) {
        latestKey = std::max(latestKey, track.EndTime());
    }
    // An explicit length wins even when it is shorter than the keys. Otherwise tracks ending at
    // 0.12 and 0.3 give 0.3, and a state without tracks gets 0.
    result.length = state.Has("length")
                        ? state.Require<float>("length", "a time of 0 or more", [](float t) { return t >= 0; })
                        : latestKey;
    // A looping state needs a length above 0 to have a span to repeat; a non-looping state may
    // have length 0.
    if (result.loop && result.length <= 0) {
        state.Fail("length", "expected a positive length for a looping state");
    }
    return result;
}

} // namespace

// The reader is given the member `fileName`, because the parameter `file` has been moved from by
// then.
AnimatorController::AnimatorController(const nlohmann::json& content, std::string file) : fileName(std::move(file)) {
    ContentReader controller(content, fileName);
    std::vector<ContentReader> stateEntries = controller.Entries("states");
    for (const ContentReader& state : stateEntries) {
        AnimatorState parsed = ReadState(state);
        // The check runs before the state is added, so it cannot find itself. Unique names matter
        // because FindState returns the first match and would hide a second one.
        if (FindState(parsed.name) != nullptr) {
            state.Fail("name", "expected a name no other state has");
        }
        stateList.push_back(std::move(parsed));
    }
    auto requireState = [&](const ContentReader& where, std::string_view field, const std::string& name) {
        if (FindState(name) == nullptr) {
            where.Fail(field, "expected the name of a state, not '" + name + "'");
        }
    };
    // This second pass lets a state name one that comes later in the file, or itself. Each entry
    // added exactly one state, so index i means the same state in both lists.
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        if (!stateList[i].next.empty()) {
            requireState(stateEntries[i], "next", stateList[i].next);
        }
    }
    defaultStateName = controller.Optional<std::string>("default", "");
    if (!defaultStateName.empty()) {
        requireState(controller, "default", defaultStateName);
    }
    if (controller.Has("triggers")) {
        ContentReader triggerTable = controller.Object("triggers");
        for (const auto& [trigger, _] : triggerTable.Node().items()) {
            std::string target = triggerTable.Require<std::string>(trigger);
            // The target is checked before it is moved into the table, so a trigger that made it
            // into the table names an existing state.
            requireState(triggerTable, trigger, target);
            triggers.emplace(trigger, std::move(target));
        }
    }
    if (controller.Has("bools")) {
        ContentReader boolTable = controller.Object("bools");
        for (const auto& [parameter, _] : boolTable.Node().items()) {
            ContentReader targets = boolTable.Object(parameter);
            // Either side may be left out. {"true": "shown"} fills only boolsWhenTrue, and
            // BoolTarget then gives nullptr when the value turns false.
            for (bool value : {true, false}) {
                const char* field = value ? "true" : "false";
                if (targets.Has(field)) {
                    std::string target = targets.Require<std::string>(field);
                    requireState(targets, field, target);
                    (value ? boolsWhenTrue : boolsWhenFalse).emplace(parameter, std::move(target));
                }
            }
        }
    }
}

// Linear search with an exact, case-sensitive match. The pointer refers into stateList, so it is
// valid only while this controller and its list stay in place.
const AnimatorState* AnimatorController::FindState(std::string_view state) const {
    auto found = std::find_if(stateList.begin(), stateList.end(), [state](const AnimatorState& s) { return s.name == state; });
    return found == stateList.end() ? nullptr : &*found;
}

// The map's std::less<> lets the string_view be looked up without building a std::string.
const std::string* AnimatorController::TriggerTarget(std::string_view trigger) const {
    auto found = triggers.find(trigger);
    return found == triggers.end() ? nullptr : &found->second;
}

const std::string* AnimatorController::BoolTarget(std::string_view parameter, bool value) const {
    const auto& table = value ? boolsWhenTrue : boolsWhenFalse;
    auto found = table.find(parameter);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace Quorlan::Tapstride::Engine
