#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Backends::Sdl {

/// A system message box for a failure the player must see although the game cannot run (no window of the
/// game's own is needed). Returns false when none could be shown (no display).
bool ShowErrorBox(std::string_view title, std::string_view message);

} // namespace Quorlan::Tapstride::Backends::Sdl
