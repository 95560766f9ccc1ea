/*
 * Turns the sum of each talent type into multipliers, chances and counts on the weapon stack, the
 * troops and the currencies, then has the incomes and troops refreshed. The fields are assigned
 * rather than added to, so that calling it again does not stack a bonus on itself. All of them are
 * written before the first refresh call.
 */
#include "game/progression/talents/talent_effects.h"

#include "game/core/currency/currency_manager.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {

void WriteTalentEffects(const std::function<int(TalentType)>& sumOf) {
    using enum TalentType;
    // Sums are whole percents: 25 becomes 0.25. The cast comes before the division, which would
    // otherwise drop the fraction.
    const auto share = [&](TalentType type) { return static_cast<float>(sumOf(type)) / 100; };

    WeaponStack::Instance()->talentDamageMultiplier = 1 + share(Damage);
    TroopManager& troops = *TroopManager::Instance();
    troops.talentTroopCount = sumOf(TroopCount);
    // Replaces the whole struct. With no talents the fire rate is 1, being a multiplier, and the
    // other members are 0. The multishot count is a plain number and skips the division by 100.
    troops.talentShooterProperties = {.fireRate = 1 + share(AttackSpeed),
                                      .range = share(Range),
                                      .ricothetChange = share(BounceShotChance),
                                      .explosiveChange = share(BlastChance),
                                      .electricChange = share(ElectricChance),
                                      .critChance = share(CriticalChance),
                                      .critDamageMultiplier = share(CriticalDamage),
                                      .burnChance = share(BurnChance),
                                      .doubleShotChance = share(DoubleShotChance),
                                      .multiShotChance = share(MultishotChance),
                                      .piercingChance = share(PierceShotChance),
                                      .EMPChance = share(EMPShotChance),
                                      .multiShotCount = sumOf(MultishotCount)};

    CurrencyManager& currencies = *CurrencyManager::Instance();
    // The 1 stands for the untouched income, so a sum of 0 changes nothing and a sum of 50 gives
    // 1.5.
    currencies.talentIncomeMultiplier = 1 + share(MoneyIncome);
    currencies.talentDiamondIncomeMultiplier = 1 + share(DiamondIncome);
    currencies.talentPrestigePointIncomeMultiplier = 1 + share(PrestigeIncome);
    currencies.talentGemIncomeMultiplier = 1 + share(GemIncome);

    // These calls follow the assignments, so that whatever they recompute can take in the new
    // values.
    currencies.HandleBaseIncome();
    IncrementalManager::Instance()->HandleValueTexts(IncrementalManager::IncomeIndex);
    troops.InitializeInitialTroops();
    troops.SetDamage(false);
    troops.SetFireRate();
    troops.ChangeAllTroopBulletProperties();
}

}  // namespace qs
