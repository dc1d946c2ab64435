#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "config/Culture.h"

namespace Quorlan::Tapstride::Config {

/// What a console variable holds: nothing, a bool, a 32-bit integer, a 32-bit float, a
/// 64-bit float (balances and lifetime totals, which must keep counting small amounts when
/// they are large) or a text. Each kind of ConVar stores only its own alternative.
using Value = std::variant<std::monostate, bool, std::int32_t, float, double, std::string>;

/// The text a player sees: "True", "42", "1.234568E+08" or "1,5" in the culture, the
/// text itself; empty for nothing.
std::string DisplayText(const Value& value, const Culture& culture = Culture::Current());

/// The text kept in the database. Independent of the culture so that a save reads back
/// exactly wherever it is loaded: "True"/"False", plain digits, floats in the shortest
/// form that reads back to the same float with a '.' decimal point (2.5, 1.2345679E+08;
/// a double likewise in as many digits as it needs), texts unchanged.
std::string StoredText(const Value& value);

} // namespace Quorlan::Tapstride::Config
