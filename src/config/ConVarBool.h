#pragma once

#include <string>

#include "config/LocalConVar.h"

namespace Quorlan::Tapstride::Config {

/// A flag. Texts read as "True" or "False" in any letter case.
class ConVarBool final : public LocalConVar<bool> {
public:
    ConVarBool(std::string name, bool defaultValue, bool isPrestige, bool canBeSaved);

    [[nodiscard]] bool getBool() const { return Held(); }
};

} // namespace Quorlan::Tapstride::Config
