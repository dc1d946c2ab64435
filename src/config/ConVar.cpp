#include "config/ConVar.h"

#include "config/Format.h"

namespace Quorlan::Tapstride::Config {

ConVar::ConVar(std::string name, Value defaultValue, bool isPrestige, bool canBeSaved)
    : name(std::move(name)), value(std::move(defaultValue)), canBeSaved(canBeSaved), isPrestige(isPrestige) {}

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
    Value oldValue = value;
    bool stored = setInternalValue(newValue);
    // A copy: a listener may store again while the others are still being told.
    Value storedValue = value;
    InvokeOnValue(oldValue, storedValue);
    return stored;
}

} // namespace Quorlan::Tapstride::Config
