#pragma once

#include "engine/backend/Geometry.h"
#include "engine/backend/TextLine.h"

namespace Quorlan::Tapstride::Engine {

/// One entry of a DrawList: either triangles or a text line, as `kind` says. Both parts are kept so that
/// a reused slot keeps the capacity of its buffers from frame to frame.
struct DrawCommand {
    enum class Kind { Geometry, Text };
    Kind kind = Kind::Geometry;
    Geometry geometry;
    TextLine text;
};

} // namespace Quorlan::Tapstride::Engine
