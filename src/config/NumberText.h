#pragma once

#include <cstdint>
#include <string_view>

#include "config/Culture.h"

namespace Quorlan::Tapstride::Config {

/// Reading number and boolean texts back. Each parser takes the whole text: surrounding
/// white space is allowed, anything else that does not belong to the number is a format
/// error (std::invalid_argument); a number too large for its type is std::out_of_range.
/// Any bytes are safe to pass.
namespace NumberText {

/// "True" or "False" in any letter case.
bool ParseBoolean(std::string_view text);

/// Optional sign, decimal digits; no separators.
std::int32_t ParseInteger(std::string_view text, const Culture& culture = Culture::Current());

/// Optional sign, digits with the culture's group separators before its decimal
/// separator, optional exponent (1.234568E+08), or NaN / Infinity. Where the culture
/// groups with a no-break space, a plain space and a narrow no-break space count too.
/// Values below the smallest float become 0.
float ParseFloat(std::string_view text, const Culture& culture = Culture::Current());

/// Reads a float text that was saved under any culture: the decimal separator is either
/// '.' or ',' (a saved float never carries group separators, so the one that appears is
/// the decimal separator), with an optional exponent, or NaN / Infinity.
float ParseStoredFloat(std::string_view text);

/// ParseFloat and ParseStoredFloat for doubles; a float's saved text reads as the same number.
double ParseDouble(std::string_view text, const Culture& culture = Culture::Current());
double ParseStoredDouble(std::string_view text);

} // namespace NumberText
} // namespace Quorlan::Tapstride::Config
