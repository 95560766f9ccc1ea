#pragma once

#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/hero_gauge.h"

namespace qs {

/// Forges a weapon of her own for every few that the craft gates make.
class HeroCrafter : public Hero {
public:
    using Hero::Hero;

    void Init() override;

private:
    void HandleOnEnable() override;
    void HandleOnSkillActivated(const SkillData& skill) override;
    void HandleOnGateWeaponCrafted();
    void ShowLabels() { gauge_.Show(craftedWeaponCount, PerkValue()); }

    Task CraftAtHero();
    Task CraftEight();
    Task CraftForEachTroop();

    HeroGauge gauge_;
    int craftedWeaponCount = 0;
};

}  // namespace qs
