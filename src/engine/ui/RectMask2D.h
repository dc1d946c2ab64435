#pragma once

#include "engine/ui/Clipper.h"

namespace Quorlan::Tapstride::Engine {

/// Clips its subtree to its rect (the viewport of a scroll view).
class RectMask2D final : public ComponentOf<RectMask2D, Clipper> {};

} // namespace Quorlan::Tapstride::Engine
