#pragma once

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Quorlan::Tapstride::Engine {

/// Children in a column, top to bottom.
class VerticalLayoutGroup final : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : ComponentOf(true) {}
};

} // namespace Quorlan::Tapstride::Engine
