#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/equipment/gear/gear_types.h"

namespace qs {

/// Gives the run the effect of the first set that the worn gear meets, chosen when the level starts.
class GearSetBonusesManager : public MonoSingleton<GearSetBonusesManager> {
public:
    /// The sets met at the last start, in the table's order; only the first acts.
    std::vector<SetBonus> equippedSetBonuses;

    std::vector<SetBonus> GetEquippedSetBonus() const;
    void HandleOnLevelStarted(int levelIndex);

private:
    void Start() override;

    static void GiveMoneyAndDiamondBonus();
    static void GiveCoinsForEachGate();
    static void CraftAWeaponForEachGate();
    /// What the set does once the crowd reaches the wall, for this run only.
    void ActAtLevelEnd(GearSet gearSet);
};

}  // namespace qs
