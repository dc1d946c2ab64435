/*
 * Translates between layer names and numbers through one fixed table, where a name's index is its
 * layer number.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <string_view>

namespace Quorlan::Tapstride::Engine {

namespace {
// Slots not listed here are empty strings, which marks a layer as unnamed.
constexpr std::array<std::string_view, 32> layerNames = {"Default", "TransparentFX", "Ignore Raycast",
                                                         "",        "Water",         "UI"};
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Otherwise an empty name would match slot 3.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < layerNames.size(); ++i)
        if (layerNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(layerNames.size())) return {};
    return std::string(layerNames[static_cast<std::size_t>(layer)]);
}

} // namespace Quorlan::Tapstride::Engine
