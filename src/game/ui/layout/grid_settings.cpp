/*
 * Picks the grid's shape from the constraint or the room, then maps child indexes to cells in it.
 */
#include "game/ui/layout/grid_settings.h"

#include "game/ui/layout/layout_query.h"

namespace qs {

glm::ivec2 GridSettings::ShapeFor(int count, Vec2 room, int flexibleAxis) const {
    int axis = constraint == GridConstraint::FixedRowCount ? 1 : 0;
    int given = constraintCount;
    if (constraint == GridConstraint::Flexible) {
        axis = flexibleAxis;
        const float pitch = cellSize[axis] + spacing[axis];
        // The last cell needs no gap after it, so one spacing is added: room 320, cells of 100 and
        // spacing 10 give 330 / 110 = 3.
        given = pitch > LayoutEpsilon ? FloorToInt((room[axis] + spacing[axis] + LayoutEpsilon) / pitch) : 1;
    }
    glm::ivec2 shape;
    shape[axis] = std::max(1, given);
    // Rounds up: 7 children over 3 give 6 / 3 + 1 = 3.
    shape[1 - axis] = std::max(0, count - 1) / shape[axis] + 1;
    return shape;
}

glm::ivec2 GridSettings::CellOf(int index, glm::ivec2 shape) const {
    if (startAxis == GridAxis::Horizontal) return {index % shape.x, index / shape.x};
    return {index / shape.y, index % shape.y};
}

}  // namespace qs
