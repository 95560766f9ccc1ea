/*
 * Collects kegs through skill cards and throws all of them at the wall when the crowd enters the
 * level end. ThrowBarrels() gathers the wall rows that still stand and deals the kegs out among
 * them; ThrowBarrel() flies one there and explodes it on landing. A separate card pays out gems at
 * once.
 */
#include "game/heroes/figures/hero_pirate.h"

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/core/config/skill_data.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/heroes/figures/hero_missile.h"
#include "game/run/combat/projectile.h"
#include "game/run/wall/level_end.h"
#include "game/run/wall/level_end_part.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {
namespace {

constexpr int RowsInReach = 5;
/// From a row's origin to its blocks.
constexpr float RowDepth = 10;

}  // namespace

void HeroPirate::HandleOnEnable() { Listen(TheEvents<LevelEvents>().OnLevelEndEntered, &HeroPirate::ThrowBarrels); }

void HeroPirate::HandleOnSkillActivated(const SkillData& skill) {
    if (skill.skillType == SkillType::GetBarrel) orbs.Add(skill.value);
    if (skill.skillType == SkillType::GetGems) {
        CurrencyManager::Instance()->AddCurrency(CurrencyType::Gems, skill.value, "hero_pirate_give_gems");
    }
}

void HeroPirate::ThrowBarrels() {
    std::vector<Vec3> rows;
    for (const Ref<LevelEndPart>& part : LevelEnd::Instance()->LevelEndParts) {
        if (part && part->IsActiveAndEnabled()) rows.push_back(part->node().Position());
    }
    // With no row standing the kegs are kept, not spent.
    if (rows.empty() || orbs.Size() == 0) return;

    Strike();
    // Kegs go round the rows, within the first five of the list. With 3 rows the order is 0, 1, 2,
    // 0; with 8 rows, kegs 5, 6 and 7 wrap to rows 0, 1 and 2, and keg 8 starts at 0 again.
    for (int i = 0; i < orbs.Size(); ++i) ThrowBarrel(i, rows[i % Count(rows) % RowsInReach]);
    // Must follow the loop, since each throw reads its orbiter's position by index.
    orbs.Clear();
}

void HeroPirate::ThrowBarrel(int index, Vec3 row) {
    Projectile& barrel = Instantiate(BuildHeroMissile, LooseObjects(), "heroes/keg", Color::Hex(0xffb020));
    barrel.damage = static_cast<float>(WeaponStack::Instance()->GetEquippedWeaponDamage());
    barrel.node().SetPosition(orbs.Orbiters()[index].orbiterTransform->Position());
    barrel.node().SetScale(OrbiterRing::OrbiterScale);

    // The sideways spread of up to 2 keeps kegs for the same row from landing on one spot.
    const Vec3 aim = row + Vec3(Random::Range(-2.f, 2.f), 0, RowDepth);
    // Keg 0 lands after 0.5 s and each further one 0.05 s later, so the blasts follow one another.
    const float seconds = 0.5f + 0.05f * static_cast<float>(index);
    Tween::Rotate(barrel, 360.f * Random::InsideUnitSphere(), seconds).Beyond360();
    Tween::Scale(barrel, 1, seconds).SetEase(Ease::OutBack);
    Tween::Jump(barrel, aim, 15 * seconds, 1, seconds).OnComplete(barrel, [&barrel] {
        // Explodes where it landed before it is hidden and set to be destroyed.
        barrel.DealExplosiveDamage();
        RetireHeroMissile(barrel);
    });
}

}  // namespace qs
