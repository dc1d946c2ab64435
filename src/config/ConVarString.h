#pragma once

#include <string>
#include <string_view>

#include "config/ConVar.h"

namespace Quorlan::Tapstride::Config {

/// A text (dates, the app version). Takes texts only, stored as given, the empty one too.
class ConVarString final : public ConVar {
public:
    ConVarString(std::string name, std::string defaultValue, bool isPrestige, bool canBeSaved);

    [[nodiscard]] const std::string& getString() const { return std::get<std::string>(getValue()); }

    bool tryParse(std::string_view text) override;
    bool setInternalValue(const Value& value) override;
    [[nodiscard]] Value ParseStoredText(std::string_view text) const override;
};

} // namespace Quorlan::Tapstride::Config
