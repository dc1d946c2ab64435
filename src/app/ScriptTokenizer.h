#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorlan::Tapstride::App {

/// Splits one script line into words: spaces and tabs separate them, "double quotes" keep spaces inside one
/// (with \", \\ and \n for a quote, a backslash and a line break), and a '#' that begins a word ends the
/// line. Throws std::invalid_argument for an unclosed quote or an unknown escape.
[[nodiscard]] std::vector<std::string> TokenizeScriptLine(std::string_view line);

} // namespace Quorlan::Tapstride::App
