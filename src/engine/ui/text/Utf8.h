#pragma once

#include <cstddef>
#include <string_view>

namespace Quorlan::Tapstride::Engine::Utf8 {

/// Byte length of the code point starting at `offset` (1 for a stray continuation byte, so a
/// broken string still advances). Text is split only at these boundaries.
[[nodiscard]] std::size_t CodePointLength(std::string_view text, std::size_t offset);

/// Number of code points in the text.
[[nodiscard]] std::size_t CodePointCount(std::string_view text);

/// Byte offset of the code point before `offset` (0 at the start).
[[nodiscard]] std::size_t PreviousBoundary(std::string_view text, std::size_t offset);

} // namespace Quorlan::Tapstride::Engine::Utf8
