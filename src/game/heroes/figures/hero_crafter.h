#pragma once

#include <vector>

#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/hero_gauge.h"

namespace qs {

/// Forges a weapon of her own for every few that the craft gates make.
class HeroCrafter : public Hero {
public:
    HeroCrafter(const HeroRig& rig, const HeroGauge& gauge) : Hero(rig), gauge_(gauge) {}

    void Init() override;

private:
    void HandleOnEnable() override;
    void HandleOnLevelStarded() override;
    void HandleOnSkillActivated(const SkillData& skill) override;
    void HandleOnGateWeaponCrafted();
    void ShowLabels() const { gauge_.Show(craftedWeaponCount, weaponCraftOnceEveryWeaponCraftAmount); }

    Task CraftAtHero();
    Task CraftEight();
    Task CraftForEachTroop();

    HeroGauge gauge_;
    int weaponCraftOnceEveryWeaponCraftAmount = 8;
    int craftedWeaponCount = 0;
};

}  // namespace qs
