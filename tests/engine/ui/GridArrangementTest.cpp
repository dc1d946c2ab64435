/*
 * Checks the grid arithmetic on plain numbers, without scene objects. Each test starts from the
 * same padded grid, changes the fields it is about, then asks for cells or a preferred size. Cell
 * positions are measured from the group's left and top edges, so a larger top means further down.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/layout/GridArrangement.h"

namespace Quorlan::Tapstride::Engine {
namespace {

// Cells 100 x 50, 10 apart across and 5 down, inside 10 units of padding.
GridArrangement Grid() {
    GridArrangement grid;
    grid.padding = RectOffset{10, 10, 10, 10};
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.spacingX = 10;
    grid.spacingY = 5;
    return grid;
}

using CornerList = std::vector<std::pair<float, float>>;

// Keeps only left and top, in the order the cells were returned, so a comparison also checks which
// child gets which cell.
CornerList Corners(const std::vector<GridCell>& cells) {
    CornerList corners;
    for (const auto& cell : cells)
        corners.emplace_back(cell.left, cell.top);
    return corners;
}

TEST(GridArrangementTest, PlacesCellsByCornerAxisAndConstraint) {
    struct Case {
        const char* name;
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        int constraintCount;
        CornerList expected;
    };
    // Neighbouring columns start 110 apart and rows 55 apart. Five cells in three columns leave
    // the second row with two, and the starting corner decides which side or row that gap falls
    // on. From the lower left the first cell has top 65, the lower row of the occupied block, not
    // the bottom of the 500-high group.
    const Case cases[] = {
        // A 340-wide group holds three columns.
        {"rows from the top left",
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         0,
         {{10, 10}, {120, 10}, {230, 10}, {10, 65}, {120, 65}}},
        {"rows from the top right",
         GridCorner::UpperRight,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         0,
         {{230, 10}, {120, 10}, {10, 10}, {230, 65}, {120, 65}}},
        {"rows from the bottom left",
         GridCorner::LowerLeft,
         GridAxis::Horizontal,
         GridConstraint::Flexible,
         0,
         {{10, 65}, {120, 65}, {230, 65}, {10, 10}, {120, 10}}},
        {"columns of two rows",
         GridCorner::UpperLeft,
         GridAxis::Vertical,
         GridConstraint::FixedRowCount,
         2,
         {{10, 10}, {10, 65}, {120, 10}, {120, 65}, {230, 10}}},
        {"one column",
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         GridConstraint::FixedColumnCount,
         1,
         {{10, 10}, {10, 65}, {10, 120}, {10, 175}, {10, 230}}},
    };
    for (const auto& c : cases) {
        auto grid = Grid();
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.constraint = c.constraint;
        grid.constraintCount = c.constraintCount;
        EXPECT_EQ(Corners(grid.Cells(340, 500, 5)), c.expected) << c.name;
    }
}

TEST(GridArrangementTest, ChildAlignmentPlacesTheOccupiedBlockInsideThePadding) {
    auto grid = Grid();
    grid.childAlignment = TextAnchor::MiddleCenter;
    // Three columns take 320 of the 380 inside the padding; two rows take 105 of 180.
    auto cells = grid.Cells(400, 200, 5);
    // The free space is 60 by 75 and half of it goes before the block: 10 + 30 = 40 and 10 + 37.5
    // = 47.5.
    EXPECT_FLOAT_EQ(cells[0].left, 40);
    EXPECT_FLOAT_EQ(cells[0].top, 47.5f);
    grid.childAlignment = TextAnchor::LowerRight;
    cells = grid.Cells(400, 200, 5);
    // Lower right puts all the free space before the block: 10 + 60 = 70 and 10 + 75 = 85.
    EXPECT_FLOAT_EQ(cells[0].left, 70);
    EXPECT_FLOAT_EQ(cells[0].top, 85);
}

TEST(GridArrangementTest, PreferredSizeCoversTheCellsItNeeds) {
    auto list = Grid();
    list.constraint = GridConstraint::FixedColumnCount;
    list.constraintCount = 1;
    EXPECT_FLOAT_EQ(list.PreferredWidth(4), 120);
    EXPECT_FLOAT_EQ(list.PreferredHeight(120, 4), 20 + 4 * 55 - 5);
    // With no cells only the padding remains; the spacing that is taken off after the last row
    // must not be subtracted here.
    EXPECT_FLOAT_EQ(list.PreferredHeight(120, 0), 20);
    auto flexible = Grid();
    EXPECT_FLOAT_EQ(flexible.PreferredHeight(340, 7), 20 + 3 * 55 - 5); // three to a row
    // Seven cells without a fixed count are sized as three columns, the smallest square that holds
    // them being 3 by 3, which gives 340.
    EXPECT_FLOAT_EQ(flexible.PreferredWidth(7), 20 + 3 * 110 - 10);     // about square
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
