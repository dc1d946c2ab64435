#pragma once

namespace Quorlan::Tapstride::Engine {

/// Where a block of text sits in its rectangle: three rows by three columns.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

} // namespace Quorlan::Tapstride::Engine
