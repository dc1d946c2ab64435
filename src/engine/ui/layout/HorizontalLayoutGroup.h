#pragma once

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Quorlan::Tapstride::Engine {

/// Children in a row, left to right.
class HorizontalLayoutGroup final : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : ComponentOf(false) {}
};

} // namespace Quorlan::Tapstride::Engine
