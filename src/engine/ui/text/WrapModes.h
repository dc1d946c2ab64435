#pragma once

namespace Quorlan::Tapstride::Engine {

/// Wrap: lines break at the rectangle's width. Overflow: lines run past it.
enum class HorizontalWrapMode { Wrap, Overflow };

/// Truncate: lines below the rectangle are not drawn. Overflow: they are.
enum class VerticalWrapMode { Truncate, Overflow };

} // namespace Quorlan::Tapstride::Engine
