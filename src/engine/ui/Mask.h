#pragma once

#include "engine/ui/Clipper.h"

namespace Quorlan::Tapstride::Engine {

/// Clips its subtree to its rect, and can hide the graphic on its own object that gives the mask its
/// shape (a viewport image that is only there to be a mask).
class Mask final : public ComponentOf<Mask, Clipper> {
public:
    [[nodiscard]] bool showMaskGraphic() const { return showGraphic; }
    void showMaskGraphic(bool value) { showGraphic = value; }

private:
    bool showGraphic = true;
};

} // namespace Quorlan::Tapstride::Engine
