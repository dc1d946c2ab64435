#include "config/ConVarString.h"

#include <stdexcept>

namespace Quorlan::Tapstride::Config {

ConVarString::ConVarString(std::string name, std::string defaultValue, bool isPrestige, bool canBeSaved)
    : ConVar(std::move(name), std::move(defaultValue), isPrestige, canBeSaved) {}

bool ConVarString::tryParse(std::string_view text) {
    Store(std::string(text));
    return true;
}

bool ConVarString::setInternalValue(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        Store(*text);
        return true;
    }
    throw std::invalid_argument(Rejection("ConVar {0}, accept only string values"));
}

Value ConVarString::ParseStoredText(std::string_view text) const {
    return std::string(text);
}

} // namespace Quorlan::Tapstride::Config
