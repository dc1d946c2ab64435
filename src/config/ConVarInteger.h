#pragma once

#include <cstdint>
#include <string>

#include "config/LocalConVar.h"

namespace Quorlan::Tapstride::Config {

/// A 32-bit integer. Texts read as plain digits with an optional sign. Never takes a
/// float value.
class ConVarInteger final : public LocalConVar<std::int32_t> {
public:
    ConVarInteger(std::string name, std::int32_t defaultValue, bool isPrestige, bool canBeSaved);

    [[nodiscard]] std::int32_t getInt() const { return Held(); }
};

} // namespace Quorlan::Tapstride::Config
