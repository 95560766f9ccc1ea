/*
 * Sets each active child's anchor, pivot, size and position once per call, and keeps no state
 * between calls. Cell offsets are reckoned downwards from the top left, and their y is negated at
 * the end because anchored positions grow upwards.
 */
#include "game/ui/layout/one_time_grid_layout.h"

#include "game/ui/layout/layout_query.h"

namespace qs {

void OneTimeGridLayout::ArrangeChildren() {
    const auto children = LayoutChildren(node(), false, false);
    const Vec2 size = node().Size();
    const glm::ivec2 shape = ShapeFor(Count(children), size - padding.Total(), 0);
    const Vec2 block = SizeOf(shape);
    const Vec2 corner{StartsRight() ? size.x - padding.right - block.x : padding.left,
                      StartsLow() ? size.y - padding.bottom - block.y : padding.top};
    for (int i = 0; i < Count(children); ++i) {
        // With cells of 100 and a spacing of 10, cell (2, 1) lies 220 right of the corner and 110
        // below it.
        const Vec2 inset = corner + (cellSize + spacing) * Vec2(CellOf(i, shape));
        children[i]->SetAnchor({0, 1});
        children[i]->SetPivot({0, 1});
        children[i]->SetSizeDelta(cellSize);
        children[i]->SetAnchoredPosition(GetAlignmentOffset(size, block) + inset * Vec2(1, -1));
    }
}

Vec2 OneTimeGridLayout::GetAlignmentOffset(Vec2 parentSize, Vec2 contentSize) const {
    return (parentSize - contentSize) * AlignmentShares(childAlignment) * Vec2(1, -1);
}

}  // namespace qs
