#pragma once

#include "engine/ui/canvas.h"

namespace qs {

/// How the overlays that come over every screen lie on one another, from the bottom up. Each draws over, and takes
/// touches before, all that lies below it, whichever opened first; what a feature puts on the overlays' layer without
/// a place of its own lies below them all. A notice, which the player must read and acknowledge, lies over every
/// guide of a tutorial: its pointing hand, its dialogue and its toasts. A notice about the save lies over every other
/// notice as well.
enum class OverlayOrder { Hand = 90, Dialogue = 100, Toast = 110, Notice = 120, SaveNotice = 130 };

/// Gives a canvas its place among the overlays.
inline void PlaceAmongOverlays(Canvas& canvas, OverlayOrder order) { canvas.sortOrder = static_cast<int>(order); }

}  // namespace qs
