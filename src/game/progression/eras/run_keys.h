#pragma once

namespace qs {

enum class GameplaySaveScope;

/// Deletes what a prestige and a completed era both take away: the anvil, the broken wall, the evolve and income
/// levels, the high score and the weapon stack.
void DeleteRunKeys(GameplaySaveScope scope);

}  // namespace qs
