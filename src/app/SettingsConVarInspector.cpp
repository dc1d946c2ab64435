#include "app/SettingsConVarInspector.h"

#include <stdexcept>

#include "config/Settings.h"

namespace Quorlan::Tapstride::App {

std::optional<std::string> SettingsConVarInspector::ValueText(std::string_view key) const {
    try {
        return Config::Settings::Instance().getConVar(key).StoredText();
    } catch (const std::invalid_argument&) {
        // The registry's way of saying the key is unknown.
        return std::nullopt;
    }
}

} // namespace Quorlan::Tapstride::App
