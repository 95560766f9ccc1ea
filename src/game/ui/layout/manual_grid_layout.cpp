/*
 * Works out a shape of columns and rows, then each cell's corner within it, and moves the children
 * there. LayoutNow and the planning methods share ShapeIn and Positions, so a change to either
 * affects both the plan and the result. Nothing is cached; each call reads the children and the
 * node's size anew.
 */
#include "game/ui/layout/manual_grid_layout.h"

#include "game/ui/layout/layout_query.h"

namespace qs {

void ManualGridLayout::LayoutNow() {
    const auto children = ChildrenOf(node());
    if (children.empty()) return;
    const glm::ivec2 shape = ShapeIn(node(), Count(children));
    const Vec2 needed = SizeOf(shape) + padding.Total();
    if (autoResizeContent && autoResizeX) SetLength(node(), 0, needed.x);
    if (autoResizeContent && autoResizeY) SetLength(node(), 1, needed.y);

    // Computed after the resizing, as the room decides the alignment; the shape still comes from
    // the size before it.
    const std::vector<Vec2> positions = Positions(node(), Count(children), shape);
    for (int i = 0; i < Count(children); ++i) {
        // The positions are top left corners, which other anchors or pivots would shift.
        if (forceTopLeftAnchorsAndPivot) {
            children[i]->SetAnchor({0, 1});
            children[i]->SetPivot({0, 1});
        }
        children[i]->SetSize(cellSize);
        children[i]->SetAnchoredPosition(positions[i]);
    }
}

std::vector<Vec2> ManualGridLayout::GetPlannedChildAnchoredPositions() const {
    return GetPlannedChildAnchoredPositionsForCount(Count(ChildrenOf(node())));
}

std::vector<Vec2> ManualGridLayout::GetPlannedChildAnchoredPositionsForCount(int plannedCount) const {
    return Positions(node(), plannedCount, ShapeIn(node(), plannedCount));
}

Rect ManualGridLayout::GetCellRect(const Node& parent, int index) const {
    const int count = Count(ChildrenOf(parent));
    if (index < 0 || index >= count) return {};
    const Vec2 corner = Positions(parent, count, ShapeIn(parent, count))[index] * Vec2(1, -1);
    return {corner, corner + cellSize};
}

bool ManualGridLayout::ShouldCenterFew(int childCount) const {
    // Takes the two limits in either order.
    const auto [fewest, most] = std::minmax(centerFewMin, centerFewMax);
    return centerWhenFewChildren && childCount >= fewest && childCount <= most;
}

std::vector<Ref<Node>> ManualGridLayout::ChildrenOf(const Node& parent) const {
    // LayoutChildren tests each child alone, so an inactive parent is handled here: it counts as
    // having no children.
    if (!includeInactive && !parent.IsActive()) return {};
    return LayoutChildren(parent, includeInactive, respectIgnoreLayout);
}

glm::ivec2 ManualGridLayout::ShapeIn(const Node& parent, int count) const {
    const bool byRows = startAxis == GridAxis::Horizontal;
    if (ShouldCenterFew(count)) return byRows ? glm::ivec2(count, 1) : glm::ivec2(1, count);
    return ShapeFor(count, RoomIn(parent), byRows ? 0 : 1);
}

std::vector<Vec2> ManualGridLayout::Positions(const Node& parent, int count, glm::ivec2 shape) const {
    const Vec2 shares = ShouldCenterFew(count) ? Vec2(0.5f) : AlignmentShares(childAlignment);
    // Spare room is never negative, so a grid that is too large starts at the padding. Room 500,
    // grid 320 and share 0.5 move it in by 90.
    const Vec2 origin = Vec2(padding.left, padding.top) + glm::max(RoomIn(parent) - SizeOf(shape), Vec2(0)) * shares;
    std::vector<Vec2> positions;
    for (int i = 0; i < count; ++i) {
        glm::ivec2 cell = CellOf(i, shape);
        // Mirrors the column: of 3, column 0 becomes 2, so a part-filled row has its gap at the
        // left.
        if (StartsRight()) cell.x = shape.x - 1 - cell.x;
        if (StartsLow()) cell.y = shape.y - 1 - cell.y;
        positions.push_back((origin + (cellSize + spacing) * Vec2(cell)) * Vec2(1, -1));
    }
    return positions;
}

}  // namespace qs
