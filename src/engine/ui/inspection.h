#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas_walk.h"

// What a player could see and touch right now, worked out without drawing. Places are screen points.
namespace qs {

struct VisibleText {
    /// Without markup.
    std::string text;
    /// The part of it that shows.
    Rect rect;
    Ref<Node> node;
    bool inWorld = false;
};

struct TapTarget {
    Ref<Node> node;
    /// A touch here reaches it.
    Vec2 point;
};

/// In drawing order, so the topmost is last. World texts come first, and only when a camera is given.
std::vector<VisibleText> VisibleTexts(const std::optional<UiView>& camera = {});

/// The nodes that would react to a tap, in drawing order.
std::vector<TapTarget> TapTargets();

/// The node of the front graphic that catches a point, or none.
Ref<Node> HitTest(Vec2 point);

/// A point at which a touch lands on `node`, on something below it, or on the control that it is part of; none when it
/// is hidden or covered.
std::optional<Vec2> TapPointOf(Node& node);

}  // namespace qs
