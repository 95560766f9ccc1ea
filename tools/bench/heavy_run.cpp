#include "bench/heavy_run.h"

#include "engine/storage/record.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/core/game_manager.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/figures/hero_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/talents/talent_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/screens/ui_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"

namespace qs::bench {
namespace {

constexpr int LevelsPerEra = 16;
/// More than gates can make use of.
constexpr float EndlessGatePoints = 1e6f;
/// What the fire-rate upgrade gives at its last level.
constexpr float TopFireRateMultiplier = 3;
/// About what one card gives.
constexpr float EffectChance = 0.25f;
constexpr int LastMount = MountSaveLoad::initialMountCount - 1;

/// Two who keep things of their own in the air. They are put straight into the slots, whatever the save owns.
void EquipHeroes() {
    constexpr int Wizard = 8, Demon = 9;
    HeroesPanel::Instance()->Equip(EquipSlot::First, Wizard);
    HeroesPanel::Instance()->Equip(EquipSlot::Second, Demon);
    const HeroManager& figures = *HeroManager::Instance();
    if (!figures.currentHero || !figures.currentSecondHero) throw PlaytestFailure("the crowd lacks its two heroes");
}

void EquipBestWeapon() {
    WeaponStack& stack = *WeaponStack::Instance();
    ItemBox& box = BuildItemBox(*UIManager::Instance()->preGamePanel);
    box.Initialize(stack.weaponDatas.back());
    stack.AddItemBox(box);
}

}  // namespace

void LaunchLateGame(Driver& driver, int era) {
    driver.Set(ChapterManager::ChapterKey, era);
    driver.Set("IsChapterNew", 0);
    driver.Set("PreviousWorldCompleteLevel", era * LevelsPerEra);
    driver.Set(GameManager::LevelNoKey, era * LevelsPerEra + LevelsPerEra / 2);
    // Past the tutorials.
    driver.Set(PrestigeManager::PrestigeLevelKey, era);
    driver.Set("PrestigeOnboardingCompleted", 1);
    driver.Set(TalentManager::TalentsSaveKey, R"({"talents":[{"talentId":0,"level":1}]})");
    // Riding the last mount, whose skill at the wall is the busiest.
    MountSystemSave mounts{.mountContentLevel = era, .mountedId = LastMount};
    mounts.EnsureMountCount(MountSaveLoad::initialMountCount);
    mounts.SetMountLevel(LastMount, era);
    mounts.SetMountCardStatus(LastMount, MountCardStatusType::Unlocked);
    driver.Set(MountSaveLoad::settingsKey, ToJsonText(mounts));
    driver.Launch();
    bot::ClearTheWay(driver);
}

void ArmCrowd(Driver& driver, int troops) {
    EquipHeroes();
    TroopManager& crowd = *TroopManager::Instance();
    crowd.eraUpgradeTroopCount += troops - crowd.GetTotalTroopCount();
    crowd.InitializeInitialTroops();
    crowd.fireRateMultiplier = TopFireRateMultiplier;
    crowd.AddFireRate(EndlessGatePoints);
    crowd.AddRange(EndlessGatePoints);
    ShooterProperties& shots = crowd.shooterProperties;
    for (float* chance : {&shots.ricothetChange, &shots.explosiveChange, &shots.electricChange, &shots.critChance,
                          &shots.burnChance, &shots.doubleShotChance, &shots.multiShotChance, &shots.piercingChance,
                          &shots.freezeChange, &shots.EMPChance}) {
        *chance = EffectChance;
    }
    EquipBestWeapon();
    bot::ClearTheWay(driver);
}

void RunWithCrowd(Driver& driver) {
    bot::Run(driver, [] { TroopManager::Instance()->InitializeInitialTroops(); });
}

}  // namespace qs::bench
