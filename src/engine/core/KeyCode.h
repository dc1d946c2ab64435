#pragma once

namespace Quorlan::Tapstride::Engine {

/// The few keys the engine tracks: editing keys for text fields and Escape, a phone's back key.
enum class KeyCode { None, Escape, Return, Backspace, Delete, Tab, LeftArrow, RightArrow, Home, End };

} // namespace Quorlan::Tapstride::Engine
