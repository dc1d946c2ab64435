// The parsers and messages that make the three local kinds what they are.
#include "config/ConVarBool.h"
#include "config/ConVarDouble.h"
#include "config/ConVarFloat.h"
#include "config/ConVarInteger.h"
#include "config/NumberText.h"

namespace Quorlan::Tapstride::Config {

// True and False read the same in every culture, so one parser serves both given and stored texts.
ConVarBool::ConVarBool(std::string conVarName, bool defaultValue, bool prestige, bool savable)
    : LocalConVar(std::move(conVarName), defaultValue, prestige, savable, NumberText::ParseBoolean,
                  NumberText::ParseBoolean, "ConVar {0}, accept only boolean values") {}

// The lambdas exist because a Parser takes the text alone, and a function pointer does not carry
// ParseInteger's default culture. That default is evaluated on each call, so a text given after a
// change of language is read by the new culture.
ConVarInteger::ConVarInteger(std::string conVarName, std::int32_t defaultValue, bool prestige, bool savable)
    : LocalConVar(
          std::move(conVarName), defaultValue, prestige, savable,
          [](std::string_view text) { return NumberText::ParseInteger(text); },
          // Saved integers are plain digits in every culture.
          [](std::string_view text) { return NumberText::ParseInteger(text, Culture::Invariant()); },
          "ConVar {0}, accept only integer values") {}

ConVarFloat::ConVarFloat(std::string conVarName, float defaultValue, bool prestige, bool savable)
    : LocalConVar(
          std::move(conVarName), defaultValue, prestige, savable,
          [](std::string_view text) { return NumberText::ParseFloat(text); },
          // Read culture-free, so a save survives a change of language.
          NumberText::ParseStoredFloat, "ConVar {0}, accept only float values") {}

// Given text follows the current culture, while the stored reader takes "1.5" and "1,5" alike as
// 1.5.
ConVarDouble::ConVarDouble(std::string conVarName, double defaultValue, bool prestige, bool savable)
    : LocalConVar(
          std::move(conVarName), defaultValue, prestige, savable,
          [](std::string_view text) { return NumberText::ParseDouble(text); }, NumberText::ParseStoredDouble,
          "ConVar {0}, accept only float values") {}

// Widens a float first, because the base accepts just a text or exactly a double. An integer value
// is still refused with the message above.
bool ConVarDouble::setInternalValue(const Value& newValue) {
    if (const auto* single = std::get_if<float>(&newValue))
        return LocalConVar::setInternalValue(static_cast<double>(*single));
    return LocalConVar::setInternalValue(newValue);
}

} // namespace Quorlan::Tapstride::Config
