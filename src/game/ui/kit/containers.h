#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"
#include "game/ui/kit/place.h"
#include "game/ui/kit/theme.h"

// Nodes that place their active children by themselves, at the end of the frame or on `RebuildLayout`. Of a child's
// `At` only the size counts: a side of 0, or a stretched one, takes the room that there is.
namespace qs::kit {

Node& Row(Parent parent, float spacing = Theme::Gap, At at = At::Fill(),
          TextAnchor alignment = TextAnchor::MiddleCenter);

Node& Column(Parent parent, float spacing = Theme::Gap, At at = At::Fill(),
             TextAnchor alignment = TextAnchor::UpperCenter);

/// With `columns` 0, as many as fit.
Node& Grid(Parent parent, Vec2 cellSize, int columns = 0, float spacing = Theme::Gap, At at = At::Fill());

/// Empty room in a row or column; at 0 it takes what is left.
Node& Spacer(Parent parent, float length = 0);

// Scroll views. Add the items to their `content`.

/// Its content is a column.
ScrollView& ScrollList(Parent parent, float spacing = Theme::Gap, At at = At::Fill());
/// Its content is a row.
ScrollView& ScrollRow(Parent parent, float spacing = Theme::Gap, At at = At::Fill());
ScrollView& ScrollGrid(Parent parent, Vec2 cellSize, int columns = 0, float spacing = Theme::Gap, At at = At::Fill());
/// Stretches the cells of a scroll grid with a fixed number of columns, `least` tall at the least, so that a few rows
/// fill the list's height rather than leave an empty band under them; rows that overflow it keep `least`. They grow
/// to `most` at the most (by default a little more than `least` for a grid's cell, twice it for a list's item); rows
/// that still leave room stand in the middle of the list, or at its top when not `middle`. Call it whenever the shown
/// cells change.
void FitRows(ScrollView& list, float least, std::optional<float> most = {}, bool middle = true);
/// Its content hangs from the top and is as wide as the view; give it a height and place the items yourself.
ScrollView& ScrollArea(Parent parent, At at = At::Fill());

/// Lets the content of a vertical scroll view fade into `ground` at an end beyond which more of it lies, so that an
/// item cut by the edge reads as more to come. A length of 0 leaves that end as it is.
void FadeEnds(ScrollView& view, Color ground, float topLength = 64, float bottomLength = 64);

}  // namespace qs::kit
