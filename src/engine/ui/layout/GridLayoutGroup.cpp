/*
 * Connects the grid arithmetic to scene objects: it gathers the children taking part, has the
 * arrangement compute their cells from the group's current rect, and places each child at the cell
 * of the same index.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

void GridLayoutGroup::cellSize(Vector2 value) {
    grid.cellWidth = value.x;
    grid.cellHeight = value.y;
}

void GridLayoutGroup::spacing(Vector2 value) {
    grid.spacingX = value.x;
    grid.spacingY = value.y;
}

// Padding and alignment belong to the base class, so they are copied in on each call; the ones
// inside the grid member are not kept current.
GridArrangement GridLayoutGroup::Arrangement() const {
    GridArrangement arrangement = grid;
    arrangement.padding = padding();
    arrangement.childAlignment = childAlignment();
    return arrangement;
}

void GridLayoutGroup::ApplyLayout() {
    const auto& children = LaidOutChildren();
    Rect rect = rectTransform().rect();
    Arrangement().Cells(rect.width, rect.height, static_cast<int>(children.size()), cells);
    for (std::size_t i = 0; i < children.size(); ++i)
        PlaceChild(*children[i], cells[i].left, cells[i].top, grid.cellWidth, grid.cellHeight);
}

float GridLayoutGroup::preferredWidth() const {
    return Arrangement().PreferredWidth(static_cast<int>(LaidOutChildren().size()));
}

// Reads the rect's present width, so the width must be settled before this is asked.
float GridLayoutGroup::preferredHeight() const {
    return Arrangement().PreferredHeight(rectTransform().rect().width, static_cast<int>(LaidOutChildren().size()));
}

} // namespace Quorlan::Tapstride::Engine
