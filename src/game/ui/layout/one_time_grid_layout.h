#pragma once

#include "game/ui/layout/grid_settings.h"

namespace qs {

/// Places its active children in a grid when asked. The start corner moves the block; it does not mirror the cells.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class OneTimeGridLayout final : public Component, public GridSettings {
public:
    OneTimeGridLayout() { spacing = {10, 10}; }

    void ArrangeChildren();
    Vec2 GetAlignmentOffset(Vec2 parentSize, Vec2 contentSize) const;
};

}  // namespace qs
