/*
 * Takes the anvil's top level from its longer table, less one, or 999 without an anvil.
 */
#include "game/social/game/leaderboard_progress.h"

#include <algorithm>

#include "game/progression/anvil/anvil_button.h"

namespace qs {

int ExpectedMaxAnvilLevel() {
    const auto anvil = AnvilButton::Instance();
    if (!anvil) return 999;
    return std::max({0, Count(anvil->weaponDatas) - 1, Count(anvil->craftingThresholds) - 1});
}

}  // namespace qs
