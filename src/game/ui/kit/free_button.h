#pragma once

#include <string>

#include "game/ui/kit/controls.h"

namespace qs::kit {

/// The colour of every button that gives something for nothing, whatever it says and whether an advert comes first:
/// that of what can be bought.
inline constexpr Color FreeColor = Theme::Green;

/// "Free" or the like, in `FreeColor`.
TileButton& FreeButton(Parent parent, std::string text = "Free", At at = At::Size(340, 104));

}  // namespace qs::kit
