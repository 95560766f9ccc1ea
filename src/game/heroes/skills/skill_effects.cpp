/*
 * Turns an activated card into changes of the run's state. ActivateSkill invokes the activation
 * event first and applies the card's own effect after it. ApplyEffect tries the chance cards
 * through one shared path, a pointer to the field to raise, and sends the others through a switch;
 * a type found in neither does nothing here beyond the event.
 */
#include "game/heroes/skills/skill_effects.h"

#include "game/core/config/skill_data.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {
namespace {

constexpr int RapidFuseMergeCount = 2;

/// The chance that a card of this type raises, or null.
float ShooterProperties::* ChanceOf(SkillType type) {
    // Gives a pointer to the field, not its value, so that ApplyEffect can raise whichever chance
    // it is with one statement. Null sends the caller on to its own switch.
    switch (type) {
        case SkillType::CritChange: return &ShooterProperties::critChance;
        case SkillType::Burn: return &ShooterProperties::burnChance;
        case SkillType::MultiShoot: return &ShooterProperties::multiShotChance;
        case SkillType::DoubleShoot: return &ShooterProperties::doubleShotChance;
        case SkillType::BouncingBullet: return &ShooterProperties::ricothetChange;
        case SkillType::ExplosiveBullet: return &ShooterProperties::explosiveChange;
        case SkillType::ElectricBullet: return &ShooterProperties::electricChange;
        case SkillType::PiercingShot: return &ShooterProperties::piercingChance;
        case SkillType::FreezeShot: return &ShooterProperties::freezeChange;
        case SkillType::EMPShot: return &ShooterProperties::EMPChance;
        default: return nullptr;
    }
}

void ApplyEffect(const SkillData& skill) {
    TroopManager& crowd = *TroopManager::Instance();
    // The value is read as a percentage, so 15 becomes 0.15. AddTroop does not use this share and
    // takes the value as a number of troops.
    const float share = static_cast<float>(skill.value) / 100;
    if (const auto chance = ChanceOf(skill.skillType)) {
        // Shares add up and do not compound: two cards of 10 raise the chance by 0.2.
        crowd.shooterProperties.*chance += share;
        return crowd.ChangeAllTroopBulletProperties();
    }
    switch (skill.skillType) {
        case SkillType::FireRate: crowd.fireRateMultiplier += share; return crowd.SetFireRate();
        case SkillType::Range: crowd.rangeMultiplier += share; return crowd.SetRange();
        case SkillType::Damage:
            WeaponStack::Instance()->prestigeDamageMultiplier += share;
            return crowd.SetDamage(true);
        case SkillType::Income:
            CurrencyManager::Instance()->AddCardIncomeShare(share);
            return CurrencyManager::Instance()->HandleBaseIncome();
        case SkillType::AddTroop: return crowd.AddTroops(skill.value);
        // The units are counted before the call, so 12 active ones ask for 12 more.
        case SkillType::CloneTroops: return crowd.AddTroops(Count(crowd.activeUnits));
        case SkillType::RapidFuse: return WeaponStack::Instance()->SetMinimumMergeCount(RapidFuseMergeCount);
        default: return;
    }
}

}  // namespace

void ActivateSkill(const SkillData& skill) {
    TheEvents<LevelEvents>().OnSkillActivated.Invoke(skill);
    ApplyEffect(skill);
}

}  // namespace qs
