#pragma once

#include <string>
#include <string_view>

namespace Quorlan::Tapstride::Engine {

/// Named render/physics layers 0..31. The built-in names are "Default" (0), "TransparentFX" (1),
/// "Ignore Raycast" (2), "Water" (4) and "UI" (5).
class LayerMask {
public:
    /// -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    static int GetMask(std::string_view name) {
        int layer = NameToLayer(name);
        return layer < 0 ? 0 : 1 << layer;
    }
};

} // namespace Quorlan::Tapstride::Engine
