/*
 * Turns stored mount progress into the player's run bonuses, and fires the ridden mount's skill
 * when the level's end is entered. Init works out whether the feature is open, applies the bonuses
 * once and then listens for changes, each of which runs the whole application again. The bonuses
 * are assigned to fields of the weapons, troops, currencies and targets, while several skills add
 * to the troops' shared shooter properties instead. In a mode without carry-over, default stats
 * are written and no event is bound.
 */
#include "game/companions/mounts/mount_manager.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/run/combat/area_effect_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/combat/projectile.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/pickups/collectable.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/wall/level_end.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/floating_text.h"

namespace qs {
namespace {

constexpr const char* SkillSource = "mount_skill";

bool RidesInThisMode() { return UsesRaceCarryOverMetaSystems(CurrentGameMode()); }

MountRunStats CurrentRunStats() {
    const Ref<MountContentPanelController> content = MountContentPanelController::Instance();
    MountEffectTotals effects{};
    // The array position doubles as the effect type, so the enum's values have to run from 0
    // without gaps.
    for (std::size_t type = 0; type < effects.size(); ++type)
        effects[type] = MountTransformationPanelController::GetTotalEffectValue(static_cast<MountEffectType>(type));
    // Without the content panel the shared level gives nothing, but the effects of the mounts
    // still count.
    if (!content) return RunStatsOf({}, 0, effects);
    const MountStatsStruct row{.critChanceValue = content->GetCurrentCritChance(),
                               .attackValue = content->GetCurrentAttack(),
                               .incomeValue = content->GetCurrentIncome()};
    return RunStatsOf(row, content->GetCurrentDoubleShot(), effects);
}

}  // namespace

void MountManager::Init() {
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Mounts);
    // A missing unlock entry keeps the feature locked. With an unlock index of 3, chapter index 3
    // already opens it.
    isFeatureUnlocked = unlock && ChapterManager::Instance()->NormalChapterIndex() >= unlock->unlockedEraIndex;
    // Needs the unlock flag from the line above. It comes before the mode check so that modes
    // without mounts get default stats too.
    GiveBonusesToPlayer();
    if (!RidesInThisMode()) return;
    TheEvents<CompanionEvents>().OnMountPanelStarFilled.Add(this, &MountManager::GiveBonusesToPlayer);
    TheEvents<CompanionEvents>().OnMountPanelTierLeveledUp.Add(this, &MountManager::GiveBonusesToPlayer);
    TheEvents<CompanionEvents>().OnMountedMountChanged.Add(this, &MountManager::GiveBonusesToPlayer);
    TheEvents<LevelEvents>().OnLevelEndEntered.Add(this, &MountManager::ActivateLevelEndMountSkills);
}

void MountManager::GiveBonusesToPlayer() {
    if (RidesInThisMode() && !isFeatureUnlocked) return;
    const MountRunStats stats = RidesInThisMode() ? CurrentRunStats() : MountRunStats{};
    const Ref<WeaponStack> weapons = WeaponStack::Instance();
    const Ref<TroopManager> troops = TroopManager::Instance();
    // Tested before the first write, so a scene without weapons or troops does not end up with
    // half of the bonuses.
    if (!weapons || !troops) return;
    // Here and below, a field is written before the call that recomputes from it, so the order
    // within each pair matters.
    weapons->mountDamageMultiplier = stats.mountDamageMultiplier;
    troops->SetDamage(false);
    if (const Ref<DamagableManager> damagables = DamagableManager::Instance())
        damagables->SetDamageFactor(stats.damageMultiplicationFactor);
    ShooterProperties& shooter = troops->mountShooterProperties;
    // Assigned, so that applying it again does not stack it.
    shooter.critDamageMultiplier = stats.critDamageMultiplier;
    shooter.doubleShotChance = stats.doubleShotChance;
    shooter.multiShotChance = stats.multiShotChance;
    if (const Ref<CurrencyManager> currencies = CurrencyManager::Instance()) {
        currencies->mountIncomeMultiplier = stats.mountIncomeMultiplier;
        // The base income was computed before, and only counts the factor from its next computation.
        currencies->HandleBaseIncome();
    }
    troops->mountFireRateBonus = stats.mountFireRateBonus;
    troops->SetFireRate();
    // Comes last, once the shooter's crit, double shot and multishot values are all in place.
    troops->ChangeAllTroopBulletProperties();
}

void MountManager::ActivateLevelEndMountSkills() {
    const int mounted = MountSaveLoad::GetMountedIndex();
    if (!RidesInThisMode() || mounted == -1) return;
    const Ref<TroopManager> troops = TroopManager::Instance();
    if (!troops) return;
    const Vec3 at = troops->node().Position();
    // The effect and the text come before the switch, so they also play for an index without a
    // case.
    ParticleManager::Instance()->Launch(WorldEffect::Skill, at, 3);
    FloatingText::Instance()->LaunchWorldSpace(SpriteTag(TextSprite::Mount), at + 2.f * Axis::Up, Color::White, 2);
    Log::Info("Activated mount skill for mounted index: {}", mounted);

    ShooterProperties& shared = troops->shooterProperties;
    // Cases that change the shared shooter properties break, to reach the bullet update at the
    // end. The others return, as they have nothing for it to pass on.
    switch (mounted) {
        case 0: troops->AddTroops(2); return;
        case 1: shared.critChance += 1; break;
        case 2:
            // Multiplies what is there, so 1.5 becomes 1.95, and a second activation would
            // multiply again. The additions in the other cases build up in the same way.
            troops->fireRateMultiplier *= 1.3f;
            troops->SetFireRate();
            return;
        case 3: Burst(CurrencyType::Diamonds, 20); return;
        case 4: Burst(CurrencyType::Gems, 5); return;
        case 5: Explode(); return;
        case 6: shared.doubleShotChance += 0.25f; break;
        case 7:
            shared.multiShotChance += 0.15f;
            shared.multiShotCount += 1;
            break;
        case 8: shared.ricothetChange += 0.3f; break;
        case 9: AreaEffectManager::Instance()->ActivateAreaEffect(AreaEffectType::ElectricField); return;
        case 10: AreaEffectManager::Instance()->ActivateAreaEffect(AreaEffectType::FireField); return;
        case 11:
            AreaEffectManager::Instance()->ActivateAreaEffect(AreaEffectType::MagicField);
            // The field is activated even where there is no wall to damage.
            if (const Ref<LevelEnd> wall = LevelEnd::Instance()) wall->DealPercentDamageToAllParts(0.35f);
            return;
        default: return;
    }
    troops->ChangeAllTroopBulletProperties();
}

void MountManager::Burst(CurrencyType type, int amount) {
    const Vec3 at = TroopManager::Instance()->node().Position();
    const PickupKind kind = type == CurrencyType::Gems ? PickupKind::Gem : PickupKind::Diamond;
    // The number of pickups does not follow the amount: 20 diamonds and 5 gems both scatter five.
    // The amount itself is added in one call after the loop.
    for (int i = 0; i < 5; ++i) {
        // Each pickup gets its own random point within one unit of a spot 5 above the troops.
        PickupPool::Instance()->Spawn(kind, at).Scatter(at + 5.f * Axis::Up + Random::InsideUnitSphere(), 0.5f);
    }
    CurrencyManager::Instance()->AddCurrency(type, amount, SkillSource);
}

void MountManager::Explode() {
    const Vec3 at = TroopManager::Instance()->node().Position() + Axis::Up + 12.f * Axis::Forward;
    Node& blast = Scene::Root().AddChild("MountBlast");
    blast.SetPosition(at);
    // The node has no size of its own, as it is there to carry the projectile that explodes.
    blast.SetScale(0);
    // Lives on with the scene: the fires it lights refer to it.
    Projectile& projectile = blast.Add<Projectile>();
    // A weapon damage of 15 gives 180. It has to be set before the explosion is dealt on the next
    // line.
    projectile.damage = static_cast<float>(12 * WeaponStack::Instance()->GetEquippedWeaponDamage());
    projectile.DealExplosiveDamage();
}

}  // namespace qs
