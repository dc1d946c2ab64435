#pragma once

#include "app/IConVarInspector.h"

namespace Quorlan::Tapstride::App {

/// Reads console variables from the game's settings registry.
class SettingsConVarInspector final : public IConVarInspector {
public:
    [[nodiscard]] std::optional<std::string> ValueText(std::string_view key) const override;
};

} // namespace Quorlan::Tapstride::App
