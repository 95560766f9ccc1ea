/*
 * Turns imps into a shared bonus on the crowd's damage and fire rate, and can trade a troop for
 * damage. Skill cards drive it all; after each change of a multiplier the crowd is told to apply
 * it.
 */
#include "game/heroes/figures/hero_demon.h"

#include "game/core/config/skill_data.h"
#include "game/run/troops/troop.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {

void HeroDemon::HandleOnSkillActivated(const SkillData& skill) {
    switch (skill.skillType) {
        case SkillType::GetImps: orbs.Add(1); return UpdateBonus();
        case SkillType::DoubleImps: orbs.Double(); return UpdateBonus();
        case SkillType::DealWithTheDevil: return SacrificeTroop(static_cast<float>(skill.value) / 100);
        default: return;
    }
}

void HeroDemon::UpdateBonus() {
    const float bonus = static_cast<float>(orbs.Size()) * PerkShare();
    // The multipliers are shared, so just the change is added. With a perk share of 0.05, going
    // from two imps to three raises the bonus from 0.10 to 0.15 and adds 0.05.
    const float gain = bonus - std::exchange(currentDamageMultiplierAddition, bonus);
    TroopManager& crowd = *TroopManager::Instance();
    WeaponStack::Instance()->damageMultiplier += gain;
    crowd.SetDamage(true);
    crowd.fireRateMultiplier += gain;
    crowd.SetFireRate();
}

void HeroDemon::SacrificeTroop(float damageShare) {
    TroopManager& crowd = *TroopManager::Instance();
    // The last troop is spared, and then no damage is gained either.
    if (Count(crowd.activeUnits) <= 1) return;
    crowd.activeUnits.back()->KillUnit();
    // Kept out of currentDamageMultiplierAddition, so later imp changes leave this bonus in place.
    WeaponStack::Instance()->damageMultiplier += damageShare;
    crowd.SetDamage(true);
}

}  // namespace qs
