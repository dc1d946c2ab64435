#pragma once

#include <string>
#include <string_view>

namespace Quorlan::Tapstride::App {

/// 'Canvas/Main': names (paths, keys, words of a script) in messages.
[[nodiscard]] std::string SingleQuoted(std::string_view name);

/// "say \"hi\"\n": a text as a script would write it, so a message shows exactly what was there,
/// line breaks included.
[[nodiscard]] std::string DoubleQuoted(std::string_view text);

} // namespace Quorlan::Tapstride::App
