#pragma once

#include "engine/ui/layout_group.h"

namespace qs {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
/// Whether rows or columns are filled first.
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// What the two grids of this folder are told, and the arithmetic that they share. Cells are (column, row).
struct GridSettings {
    Padding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

protected:
    /// Columns and rows, at least one of each. A flexible grid has as many along `flexibleAxis` as fit in `room`.
    glm::ivec2 ShapeFor(int count, Vec2 room, int flexibleAxis) const;
    Vec2 SizeOf(glm::ivec2 shape) const { return Vec2(shape) * (cellSize + spacing) - spacing; }
    glm::ivec2 CellOf(int index, glm::ivec2 shape) const;
    bool StartsRight() const { return startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight; }
    bool StartsLow() const { return startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight; }
};

}  // namespace qs
