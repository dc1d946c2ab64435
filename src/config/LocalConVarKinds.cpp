// The parsers and messages that make the three local kinds what they are.
#include "config/ConVarBool.h"
#include "config/ConVarDouble.h"
#include "config/ConVarFloat.h"
#include "config/ConVarInteger.h"
#include "config/NumberText.h"

namespace Quorlan::Tapstride::Config {

ConVarBool::ConVarBool(std::string name, bool defaultValue, bool isPrestige, bool canBeSaved)
    : LocalConVar(std::move(name), defaultValue, isPrestige, canBeSaved, NumberText::ParseBoolean,
                  NumberText::ParseBoolean, "ConVar {0}, accept only boolean values") {}

ConVarInteger::ConVarInteger(std::string name, std::int32_t defaultValue, bool isPrestige, bool canBeSaved)
    : LocalConVar(
          std::move(name), defaultValue, isPrestige, canBeSaved,
          [](std::string_view text) { return NumberText::ParseInteger(text); },
          // Saved integers are plain digits in every culture.
          [](std::string_view text) { return NumberText::ParseInteger(text, Culture::Invariant()); },
          "ConVar {0}, accept only integer values") {}

ConVarFloat::ConVarFloat(std::string name, float defaultValue, bool isPrestige, bool canBeSaved)
    : LocalConVar(
          std::move(name), defaultValue, isPrestige, canBeSaved,
          [](std::string_view text) { return NumberText::ParseFloat(text); },
          // Read culture-free, so a save survives a change of language.
          NumberText::ParseStoredFloat, "ConVar {0}, accept only float values") {}

ConVarDouble::ConVarDouble(std::string name, double defaultValue, bool isPrestige, bool canBeSaved)
    : LocalConVar(
          std::move(name), defaultValue, isPrestige, canBeSaved,
          [](std::string_view text) { return NumberText::ParseDouble(text); }, NumberText::ParseStoredDouble,
          "ConVar {0}, accept only float values") {}

bool ConVarDouble::setInternalValue(const Value& value) {
    if (const auto* single = std::get_if<float>(&value))
        return LocalConVar::setInternalValue(static_cast<double>(*single));
    return LocalConVar::setInternalValue(value);
}

} // namespace Quorlan::Tapstride::Config
