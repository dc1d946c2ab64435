/*
 * Works out a grid of equal cells with plain arithmetic, y running downwards. Cells first settles
 * the column and row counts from the constraint, then trims them to the block the children fill,
 * aligns that block inside the padding and walks the children along the start axis. The preferred
 * sizes repeat the column and row choice without placing anything, and nothing is kept between
 * calls.
 */
#include "engine/ui/layout/GridArrangement.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Quorlan::Tapstride::Engine {

namespace {
// Rounds up, so 7 children at 3 per line need (7 + 2) / 3 = 3 lines.
int CeilDivide(int count, int per) {
    return per <= 0 ? count : (count + per - 1) / per;
}
} // namespace

// n cells need only n - 1 gaps, so one spacing is added to the room before dividing by cell plus
// spacing: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The result is at least
// 1, even when no cell fits.
int GridArrangement::FittingCount(float available, float paddingTotal, float cell, float spacing) const {
    if (cell + spacing <= 0) return INT_MAX;
    // A hair of tolerance so that a group sized exactly for n cells holds n.
    return std::max(1, static_cast<int>(std::floor((available - paddingTotal + spacing + 0.001f) / (cell + spacing))));
}

std::vector<GridCell> GridArrangement::Cells(float width, float height, int count) const {
    std::vector<GridCell> cells;
    Cells(width, height, count, cells);
    return cells;
}

void GridArrangement::Cells(float width, float height, int count, std::vector<GridCell>& cells) const {
    cells.clear();
    // Besides having nothing to place, an empty grid would give the clamps below an upper bound
    // under 1, which std::clamp does not allow.
    if (count <= 0) return;
    int columns = 1;
    int rows = 1;
    int fixed = std::max(1, constraintCount);
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        columns = fixed;
        rows = std::max(1, CeilDivide(count, columns));
        break;
    case GridConstraint::FixedRowCount:
        rows = fixed;
        columns = std::max(1, CeilDivide(count, rows));
        break;
    case GridConstraint::Flexible:
        columns = FittingCount(width, padding.horizontal(), cellWidth, spacingX);
        rows = FittingCount(height, padding.vertical(), cellHeight, spacingY);
        break;
    }

    int perMainAxis = 0;
    int usedColumns = 0;
    int usedRows = 0;
    if (startAxis == GridAxis::Horizontal) {
        perMainAxis = columns;
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDivide(count, perMainAxis));
    } else {
        // Filling by columns can leave some unused: 4 children with 3 fixed columns give 2 rows,
        // so only 2 columns count towards the aligned block.
        perMainAxis = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDivide(count, perMainAxis));
    }

    // The occupied block is placed inside the padding by the child alignment.
    float blockWidth = static_cast<float>(usedColumns) * cellWidth + static_cast<float>(usedColumns - 1) * spacingX;
    float blockHeight = static_cast<float>(usedRows) * cellHeight + static_cast<float>(usedRows - 1) * spacingY;
    // The alignment's number is read as row * 3 + column, so 5 gives alignX 1 and alignY 0.5.
    float alignX = static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f;
    float alignY = static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f;
    // Alignment shares out the spare room: width 500, a block of 320 and padding of 10 on each
    // side leave 160, so centring starts at 10 + 80 = 90.
    float startX = padding.left + (width - blockWidth - padding.horizontal()) * alignX;
    float startY = padding.top + (height - blockHeight - padding.vertical()) * alignY;

    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With 3 per row, child 3 lands in column 0 of row 1; starting from the right mirrors it
        // to column 2.
        int column = startAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int row = startAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        cells.push_back(GridCell{startX + static_cast<float>(column) * (cellWidth + spacingX),
                                 startY + static_cast<float>(row) * (cellHeight + spacingY)});
    }
}

// A flexible grid has no width to wrap at here, so it aims for a near square: 7 children ask for 3
// columns. A fixed column count is reported in full even with fewer children.
float GridArrangement::PreferredWidth(int count) const {
    if (count <= 0) return padding.horizontal();
    int columns = 1;
    switch (constraint) {
    case GridConstraint::FixedColumnCount: columns = std::max(1, constraintCount); break;
    case GridConstraint::FixedRowCount: columns = CeilDivide(count, std::max(1, constraintCount)); break;
    case GridConstraint::Flexible: columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))); break;
    }
    columns = std::max(columns, 1);
    return padding.horizontal() + static_cast<float>(columns) * (cellWidth + spacingX) - spacingX;
}

float GridArrangement::PreferredHeight(float width, int count) const {
    if (count <= 0) return padding.vertical();
    int rows = 1;
    switch (constraint) {
    case GridConstraint::FixedColumnCount: rows = CeilDivide(count, std::max(1, constraintCount)); break;
    case GridConstraint::FixedRowCount: rows = std::max(1, constraintCount); break;
    case GridConstraint::Flexible:
        rows = CeilDivide(count, FittingCount(width, padding.horizontal(), cellWidth, spacingX));
        break;
    }
    rows = std::max(rows, 1);
    return padding.vertical() + static_cast<float>(rows) * (cellHeight + spacingY) - spacingY;
}

} // namespace Quorlan::Tapstride::Engine
