#include "bench/heavy_run.h"

#include "engine/base/assets.h"
#include "engine/base/context.h"
#include "engine/scene/scene.h"
#include "engine/storage/record.h"
#include "game/companions/mounts/mount_equipper.h"
#include "game/companions/mounts/mount_manager.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pet_manager.h"
#include "game/core/cards/card_state.h"
#include "game/core/game_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_set_bonuses_manager.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/figures/hero_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/talents/talent_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/shop/cards/card_rules.h"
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
/// A rarity that the growth event's shop and the gacha reach in a late era.
constexpr Rarity GodSetRarity = Rarity::Legendary;
constexpr int GearSlotLevel = 40;
/// The rarest three, each with wings or a horn.
constexpr std::array ShootingPets{7, 6, 4};
constexpr int PetLevel = 10;

/// Every God piece, worn: its looks on the leader, its shots, and the set's shield at the wall.
GearSaveData WornGodSet() {
    GearSaveData gear;
    for (const GearData& piece : LoadAsset<std::vector<GearData>>("data/gears.json")) {
        if (piece.gearSet == GearSet::God)
            gear.playerGears.push_back({.gearRarity = GodSetRarity, .gearID = piece.gearID, .isEquipped = true});
    }
    if (Count(gear.playerGears) != GearTypeCount) throw PlaytestFailure("the God set lacks a piece");
    std::ranges::fill(gear.gearTypeLevels, GearSlotLevel);
    return gear;
}

/// Every artifact unlocked at its last star, with each passive counted as often as it can be.
ArtifactSystemSave EveryArtifactAtItsLastStar() {
    ArtifactSystemSave artifacts;
    for (const ArtifactItemDataSO& artifact : Artifacts().artifacts) {
        ArtifactItemSave& item = artifacts.items.emplace_back(ArtifactItemSave{
            .artifactId = artifact.artifactId,
            .status = ArtifactItemStatusType::Unlocked,
            .currentStarLevel = artifact.MaxStarLevel(),
        });
        for (const ArtifactPassiveEffectStruct& passive : artifact.artifactPassiveEffectStructs)
            item.passiveEffectSaves.push_back(
                {.initialStatValue = -passive.conditionThreshold * passive.maxCompletionCount});
    }
    return artifacts;
}

/// Reads the tables in a launch of their own, before the game's.
void WearGodSetAndRaiseEveryArtifact(Driver& driver) {
    std::string gear, artifacts;
    {
        const Context tables;
        gear = ToJsonText(WornGodSet());
        artifacts = ToJsonText(EveryArtifactAtItsLastStar());
    }
    driver.Set(std::string{GearManager::SaveKey}, gear);
    driver.Set(std::string{ArtifactSaveManager::playerPrefsKey}, artifacts);
}

/// A pet in each of the three slots; the third is the Pets card's.
void EquipThreePets(Driver& driver) {
    PetSaveSettings pets{.petCardSlotSaves = PetSaveSettings::DefaultSlots()};
    for (int slot = 0; slot < PetSlotCount; ++slot) pets.petCardSlotSaves[slot].petId = ShootingPets[slot];
    for (const int pet : ShootingPets)
        pets.petCardSaves.push_back({.Id = pet, .level = PetLevel, .petCardStatusType = PetCardStatusType::Equipped});
    driver.Set(PetCardsManager::PET_CARDS_SAVE_KEY, ToJsonText(pets));
    CardOfferState card;
    card.Activate(driver.Options().now);
    driver.Set(CardSaveKey(PreviligeCardType::Pets, PreviligeCardRarity::Basic), ToJsonText(card));
}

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
    WearGodSetAndRaiseEveryArtifact(driver);
    EquipThreePets(driver);
    driver.Launch();
    if (Count(PetManager::Instance()->activePets) != Count(ShootingPets)) throw PlaytestFailure("the pets are missing");
    const Ref<MountEquipper> saddle = Scene::Find<MountEquipper>();
    if (!MountManager::Instance()->isFeatureUnlocked || !saddle || !saddle->node().GetInChildren<Mount>())
        throw PlaytestFailure("the leader rides no mount");
    bot::ClearTheWay(driver);
}

void JoinTheRace(Driver& driver) {
    bot::TapAndLook(driver, "RaceButton");
    driver.TapNode("RaceJoinPopup/Join");
    driver.WaitForNextScene();
    bot::ClearTheWay(driver);
    bot::Run(driver);
    bot::Continue(driver);
    if (!GameManager::Instance()->IsRaceGameMode()) throw PlaytestFailure("the race could not be joined");
}

void LeaveTheRace(Driver& driver) {
    driver.TapNode("LeaveTab");
    driver.WaitForNextScene();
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
        *chance += EffectChance;
    }
    EquipBestWeapon();
    bot::ClearTheWay(driver);
}

void RunWithCrowd(Driver& driver) {
    bot::Run(driver, [checked = false]() mutable {
        // Chosen as the level starts.
        if (!std::exchange(checked, true)) {
            const std::vector<SetBonus>& sets = GearSetBonusesManager::Instance()->equippedSetBonuses;
            if (sets.empty() || sets.front().gearSet != GearSet::God) throw PlaytestFailure("the God set does not act");
        }
        TroopManager::Instance()->InitializeInitialTroops();
    });
}

}  // namespace qs::bench
