#pragma once

#include <string_view>

namespace Quorlan::Tapstride::App {

/// Whether a console variable's stored text matches what a script expects: the same text, the same
/// truth value whatever the letter case ("true" for "True"), or the same number however written
/// ("2.50" for "2.5", "123456792" for "1.2345679E+08"), within the 7 significant digits a float keeps.
[[nodiscard]] bool ConVarValueMatches(std::string_view stored, std::string_view expected);

} // namespace Quorlan::Tapstride::App
