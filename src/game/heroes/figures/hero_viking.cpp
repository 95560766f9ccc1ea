/*
 * Adds a flat 0.2 to the crowd's fire rate multiplier at the level's start, then has the crowd
 * apply it.
 */
#include "game/heroes/figures/hero_viking.h"

#include "game/run/troops/troop_manager.h"

namespace qs {

void HeroViking::HandleOnLevelStarded() {
    constexpr float FireRateBonus = 0.2f;
    TroopManager::Instance()->fireRateMultiplier += FireRateBonus;
    TroopManager::Instance()->SetFireRate();
}

}  // namespace qs
