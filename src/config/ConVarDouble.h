#pragma once

#include <string>

#include "config/LocalConVar.h"

namespace Quorlan::Tapstride::Config {

/// A 64-bit float, for the cash balance and the lifetime totals: at millions a 32-bit float can no longer
/// add a dollar. Reads and writes the texts a ConVarFloat does, so a save written with a float loads as the
/// same amount; also takes a float value (widening is exact), never an int.
class ConVarDouble final : public LocalConVar<double> {
public:
    ConVarDouble(std::string name, double defaultValue, bool isPrestige, bool canBeSaved);

    bool setInternalValue(const Value& value) override;

    [[nodiscard]] double getDouble() const { return Held(); }
};

} // namespace Quorlan::Tapstride::Config
