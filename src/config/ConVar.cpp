/*
 * Implements what all kinds of ConVar share: display text, rejection messages and the store that
 * notifies. setValue leaves checking and parsing to the derived class's setInternalValue and only
 * adds the listeners' call after it.
 */
#include "config/ConVar.h"

#include "config/Format.h"

namespace Quorlan::Tapstride::Config {

ConVar::ConVar(std::string conVarName, Value defaultValue, bool prestige, bool savable)
    : name(std::move(conVarName)), value(std::move(defaultValue)), canBeSaved(savable), isPrestige(prestige) {}

std::string ConVar::ToString() const {
    return Format::Text("{0} {1}", {name, DisplayText(value)});
}

std::string ConVar::Rejection(std::string_view pattern) const {
    return Format::Text(pattern, {name});
}

void ConVar::InvokeOnValue(const Value& oldValue, const Value& newValue) {
    if (!OnValueChange.HasListeners()) return;
    OnValueChange.InvokeCatching(*this, oldValue, newValue);
}

bool ConVar::setValue(const Value& newValue) {
    // Copied before the store overwrites the member, as listeners are given the previous value
    // too.
    Value oldValue = value;
    bool stored = setInternalValue(newValue);
    // A copy: a listener may store again while the others are still being told.
    Value storedValue = value;
    InvokeOnValue(oldValue, storedValue);
    return stored;
}

} // namespace Quorlan::Tapstride::Config
