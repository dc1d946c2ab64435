#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/layout/GridArrangement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Quorlan::Tapstride::Engine {

/// Places its children in a grid of equal cells, filling rows (or columns) from a chosen corner, with
/// as many columns as fit or a fixed count of columns or rows. Child order is cell order.
class GridLayoutGroup final : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    using Corner = GridCorner;
    using Axis = GridAxis;
    using Constraint = GridConstraint;

    [[nodiscard]] Vector2 cellSize() const { return {grid.cellWidth, grid.cellHeight}; }
    void cellSize(Vector2 value);
    [[nodiscard]] Vector2 spacing() const { return {grid.spacingX, grid.spacingY}; }
    void spacing(Vector2 value);
    [[nodiscard]] GridCorner startCorner() const { return grid.startCorner; }
    void startCorner(GridCorner value) { grid.startCorner = value; }
    [[nodiscard]] GridAxis startAxis() const { return grid.startAxis; }
    void startAxis(GridAxis value) { grid.startAxis = value; }
    [[nodiscard]] GridConstraint constraint() const { return grid.constraint; }
    void constraint(GridConstraint value) { grid.constraint = value; }
    [[nodiscard]] int constraintCount() const { return grid.constraintCount; }
    /// At least 1.
    void constraintCount(int value) { grid.constraintCount = value < 1 ? 1 : value; }

    void ApplyLayout() override;
    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float preferredHeight() const override;

private:
    [[nodiscard]] GridArrangement Arrangement() const;

    GridArrangement grid;
    std::vector<GridCell> cells;
};

} // namespace Quorlan::Tapstride::Engine
