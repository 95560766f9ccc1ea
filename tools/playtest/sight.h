#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/inspection.h"

/// What a player of the running game could see and touch now.
namespace qs::Sight {

/// On the screen and in the world, the topmost last. A line break reads as a blank.
std::vector<VisibleText> Texts();
/// Whether any text contains this one.
bool Shows(std::string_view text);

/// Where to tap a text. An exact match wins, then the topmost, where a mere caption gives way to a control. None when
/// it is hidden or covered.
std::optional<Vec2> TapPointOfText(std::string_view text);
/// Where to tap the first node of that name that is within reach. "Parent/Child" narrows it down to those with an
/// ancestor of that name, and "Name#N" takes the Nth of them, in the order of the tree.
std::optional<Vec2> TapPointOfNode(std::string_view name);

/// The texts, then what can be tapped, one a line, placed in fractions of the screen from the top left.
std::string Describe();

/// From fractions of the screen, measured from the top left, to a screen point.
Vec2 FromFractions(Vec2 fractions);

}  // namespace qs::Sight
