#pragma once

#include <string>

#include "config/LocalConVar.h"

namespace Quorlan::Tapstride::Config {

/// A 32-bit float (balances, multipliers). Texts read in the current culture; texts
/// from the database in any culture (see NumberText). Never takes an int value.
class ConVarFloat final : public LocalConVar<float> {
public:
    ConVarFloat(std::string name, float defaultValue, bool isPrestige, bool canBeSaved);

    [[nodiscard]] float getFloat() const { return Held(); }
};

} // namespace Quorlan::Tapstride::Config
