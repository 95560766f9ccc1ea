#pragma once

#include <optional>

#include "game/core/game_mode.h"

namespace qs {

/// Which of `templateCount` level templates the level counter plays, if any. Raids go round the whole list; the other
/// modes play it once and then repeat its last `loopOffset` templates.
std::optional<int> GetNormalizedLevelNo(GameMode mode, int levelNo, int templateCount, int loopOffset);

}  // namespace qs
