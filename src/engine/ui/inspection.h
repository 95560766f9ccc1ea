#pragma once

#include <optional>
#include <string>
#include <string_view>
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
/// Whether a press there now may act on what catches it: not while that is still opening by itself.
bool TakesPressAt(Vec2 point);

/// What a touch at a point would land on: the names from the root down to the node of the front graphic that catches
/// it, where that node is, whether a tap would do anything now, and where the content of the list around it is. A tool
/// that plays touches again in another process compares them, to touch only once the same thing is in the same place
/// and in the same state, and to scroll a list where it came to rest elsewhere. An empty path and rectangles where
/// nothing catches it, and an empty list's rectangle outside a list.
struct Landing {
    Vec2 point;
    std::string path;
    Rect rect;
    bool tappable = false;
    Rect scrolled;
};
Landing LandingAt(Vec2 point);
/// On one line, in whole screen points, and back; none for a text that is not one.
std::string ToText(const Landing& landing);
std::optional<Landing> ParseLanding(std::string_view text);

/// A point at which a touch lands on `node`, on something below it, or on the control that it is part of; none when it
/// is hidden or covered.
std::optional<Vec2> TapPointOf(Node& node);

}  // namespace qs
