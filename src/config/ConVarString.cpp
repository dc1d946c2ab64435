/*
 * Keeps text exactly as it comes, so parsing cannot fail and only a value of another type is
 * refused.
 */
#include "config/ConVarString.h"

#include <stdexcept>

namespace Quorlan::Tapstride::Config {

ConVarString::ConVarString(std::string conVarName, std::string defaultValue, bool prestige, bool savable)
    : ConVar(std::move(conVarName), std::move(defaultValue), prestige, savable) {}

bool ConVarString::tryParse(std::string_view text) {
    Store(std::string(text));
    return true;
}

bool ConVarString::setInternalValue(const Value& newValue) {
    // get_if gives null for any other alternative, so a number or flag is not converted to text
    // but rejected below.
    if (const auto* text = std::get_if<std::string>(&newValue)) {
        Store(*text);
        return true;
    }
    throw std::invalid_argument(Rejection("ConVar {0}, accept only string values"));
}

Value ConVarString::ParseStoredText(std::string_view text) const {
    return std::string(text);
}

} // namespace Quorlan::Tapstride::Config
