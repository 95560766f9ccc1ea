#pragma once

#include <vector>

#include "engine/ui/layout_group.h"

// What the layouts of this folder share. An axis is 0 for widths and 1 for heights.
namespace qs {

/// Sizes up to this are not divided by.
inline constexpr float LayoutEpsilon = 0.0001f;

/// What a child asks for on one axis. Negative values are unset.
struct SizeRequest {
    float min = -1;
    float preferred = -1;
    float flexible = -1;
};

SizeRequest RequestOf(const LayoutElement& element, int axis);

/// Each value from the source on that node that sets it with the highest priority; a later source wins a tie.
SizeRequest QueryLayout(const Node& node, int axis);

/// Fills in what is unset: the least and the flexible size with 0, the preferred one with the node's own.
SizeRequest WithDefaults(SizeRequest request, const Node& node, int axis);

/// The direct children in sibling order.
std::vector<Ref<Node>> LayoutChildren(const Node& parent, bool includeInactive, bool respectIgnoreLayout = true);

void SetLength(Node& node, int axis, float length);

/// Anchors a child to its parent's left or top edge, that far in, and gives it that length.
void SetInsetAndLength(Node& child, int axis, float inset, float length);

}  // namespace qs
