#pragma once

#include <vector>

#include "game/ui/layout/grid_settings.h"

namespace qs {

/// A grid that lays its children out when asked, and can tell beforehand where they will go. Planned positions are
/// those of the cells' top left corners, from its own.
class ManualGridLayout final : public Component, public GridSettings {
public:
    bool includeInactive = false;
    bool respectIgnoreLayout = true;
    bool forceTopLeftAnchorsAndPivot = true;
    /// So few children stand in one centred line.
    bool centerWhenFewChildren = true;
    int centerFewMin = 1;
    int centerFewMax = 3;
    /// Resizes its node to the grid, on the axes chosen below.
    bool autoResizeContent = false;
    bool autoResizeX = false;
    bool autoResizeY = false;

    void LayoutNow();
    std::vector<Vec2> GetPlannedChildAnchoredPositions() const;
    std::vector<Vec2> GetPlannedChildAnchoredPositionsForCount(int plannedCount) const;
    /// Where a child of `parent` would lie, with y counted downwards; empty for an index that is not there.
    /// For tests; nothing in the game asks.
    Rect GetCellRect(const Node& parent, int index) const;
    bool ShouldCenterFew(int childCount) const;
    /// Nothing in the game asks yet.
    float GetAlignmentOnAxis(int axis) const { return AlignmentShares(childAlignment)[axis]; }

private:
    std::vector<Ref<Node>> ChildrenOf(const Node& parent) const;
    Vec2 RoomIn(const Node& parent) const { return glm::max(parent.Size() - padding.Total(), Vec2(0)); }
    glm::ivec2 ShapeIn(const Node& parent, int count) const;
    std::vector<Vec2> Positions(const Node& parent, int count, glm::ivec2 shape) const;
};

}  // namespace qs
