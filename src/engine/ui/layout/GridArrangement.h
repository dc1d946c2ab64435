#pragma once

#include <vector>

#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/text/TextAnchor.h"

namespace Quorlan::Tapstride::Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Where one cell of a grid goes: its top-left corner measured from the group's top-left corner,
/// x to the right and y downwards, as rows are read.
struct GridCell {
    float left = 0;
    float top = 0;
};

/// The arithmetic of a grid of equal cells, apart from any object: how many columns and rows fit,
/// where each child's cell is, and what size the grid wants.
struct GridArrangement {
    RectOffset padding;
    float cellWidth = 100;
    float cellHeight = 100;
    float spacingX = 0;
    float spacingY = 0;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    /// Cells of `count` children in a group of this size, in child order.
    [[nodiscard]] std::vector<GridCell> Cells(float width, float height, int count) const;
    /// The same into `cells` (cleared first), so a group laying out every frame reuses one buffer.
    void Cells(float width, float height, int count, std::vector<GridCell>& cells) const;
    [[nodiscard]] float PreferredWidth(int count) const;
    /// A flexible grid wraps at `width`, so the rows it needs depend on it.
    [[nodiscard]] float PreferredHeight(float width, int count) const;

private:
    [[nodiscard]] int FittingCount(float available, float padding, float cell, float spacing) const;
};

} // namespace Quorlan::Tapstride::Engine
