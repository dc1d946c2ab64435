#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorlan::Tapstride::App {

/// How automation scripts read the game's console variables ("dump convar", "expect convar") without the
/// driver knowing any key: the game side answers.
class IConVarInspector {
public:
    virtual ~IConVarInspector() = default;

    /// The value as text, in the form the game stores it (culture-independent: "True", "42", "2.5");
    /// empty when there is no such key.
    [[nodiscard]] virtual std::optional<std::string> ValueText(std::string_view key) const = 0;
};

} // namespace Quorlan::Tapstride::App
