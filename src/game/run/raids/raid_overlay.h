#pragma once

#include "engine/scene/node.h"
#include "game/core/game_mode.h"

namespace qs {

class CanvasGroup;

/// A banner that names a raid and its goal. It shows even while the screen that holds it is faded out.
CanvasGroup& BuildRaidOverlay(Node& parent, GameMode mode);

}  // namespace qs
