/*
 * Adds up the power of gear, pets, heroes, mounts and artifacts, and shows the banner when the
 * total moves. Init records the starting total and then listens to the events that can change it.
 * Each event leads to a full recount, which is compared with the recorded total, so no event has
 * to say how much it changed.
 */
#include "game/progression/battle_power/battle_power_manager.h"

#include "engine/base/context.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/equipment/artifacts/artifact_stats_panel_manager.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/persistence/data_handler.h"
#include "game/progression/battle_power/battle_power_label.h"
#include "game/progression/battle_power/battle_power_terms.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

BattlePowerManager::CompanionPowers& BattlePowerManager::Companions() { return Slot<CompanionPowers>(); }

void BattlePowerManager::Init() {
    // Recorded before any event can arrive; otherwise the first one would be compared with zero
    // and show the player's whole power as a gain. The recount needs GearManager to exist already.
    currentBattlePoints = GetBattlePower();
    // Taking a parameter pack lets events of different types be hooked up in one call.
    const auto follow = [this](auto&... events) {
        (events.Add(this, &BattlePowerManager::CheckForBattlePointChange), ...);
    };
    follow(TheEvents<EquipmentEvents>().OnGearEquipped, TheEvents<EquipmentEvents>().OnGearUnequipped,
           TheEvents<EquipmentEvents>().OnGearUpgraded);
    follow(TheEvents<HeroEvents>().OnHeroEquipped, TheEvents<HeroEvents>().OnSecondHeroEquipped,
           TheEvents<HeroEvents>().OnHeroLeveledUp);
    follow(TheEvents<CompanionEvents>().OnMountedMountChanged, TheEvents<CompanionEvents>().OnMountPanelStarFilled,
           TheEvents<CompanionEvents>().OnMountLevelUpgraded);
    follow(TheEvents<CompanionEvents>().OnPetEquipped, TheEvents<CompanionEvents>().OnPetUnequipped,
           TheEvents<CompanionEvents>().OnPetUpgraded);
    follow(TheEvents<EquipmentEvents>().OnArtifactUnlockedItem, TheEvents<EquipmentEvents>().OnArtifactStarUpItem);
}

int BattlePowerManager::GetBattlePower() const {
    // The first cast makes the whole sum run in double. Two terms of 2,000,000,000 would overflow
    // an int, but here they reach 4,000,000,000 and are then cut to the int limit.
    return SaturateToInt(static_cast<double>(GetGearBattlePower()) + GetPetBattlePower() + GetHeroBattlePower() +
                         GetMountBattlePower() + GetArtifactBattlePower());
}

int BattlePowerManager::GetGearBattlePower() const {
    const GearManager& gear = *GearManager::Instance();
    // Gear counts 1 even with every slot empty.
    int power = 1;
    for (const GearType slot :
         {GearType::Helmet, GearType::Armor, GearType::Ring, GearType::Gloves, GearType::Boots, GearType::Weapon}) {
        const GearRartiyTypePair* item = gear.GetEquippedGearData(slot);
        // Data is missing both for an empty slot and for an item that the manager has no data for;
        // either way the slot adds nothing.
        const GearData* data = item ? gear.GetGearData(item) : nullptr;
        if (!data) continue;
        const int rarity = RarityLevel(item->gearRarity);
        // The level belongs to the slot and the rarity to the item, so swapping items changes only
        // the rarity part.
        power = SaturatingAdd(power, battle_power::OfGear(gear.GetGearLeveOfType(slot), rarity, data->isSTier));
    }
    return power;
}

int BattlePowerManager::GetPetBattlePower() const { return Companions().pets(); }

int BattlePowerManager::GetHeroBattlePower() const {
    const auto& selected = *DataHandler::GetData<SelectedHeroDataSO>();
    int power = 1;
    for (const int id : {selected.SelectedHeroID, selected.SecondSelectedHeroID}) {
        const HeroData* hero = GetRosterHero(id);
        // An id without a roster hero, such as an unfilled second place, adds nothing.
        if (hero) power = SaturatingAdd(power, battle_power::OfHero(GetHeroLevel(*hero)));
    }
    return power;
}

int BattlePowerManager::GetMountBattlePower() const { return Companions().mounts(); }

int BattlePowerManager::GetArtifactBattlePower() const {
    const Ref<ArtifactStatsPanelManager> stats = ArtifactStatsPanelManager::Instance();
    // Unlike the gear manager, the artifact panel may be absent, and then counts as 0.
    return stats ? battle_power::OfArtifacts(stats->GetTotalArtifactStarLevelEffectValue()) : 0;
}

void BattlePowerManager::CheckForBattlePointChange() {
    const int total = GetBattlePower();
    // The new total is stored before the banner plays, so a second event from the same action
    // finds no difference and does not restart it. Going from 1000 to 1150 launches a change of
    // 150 once.
    const int before = std::exchange(currentBattlePoints, total);
    if (total != before) LaunchBattlePointsChangeAnimation(total - before, total);
}

void BattlePowerManager::LaunchBattlePointsChangeAnimation(int change, int newTotal) {
    // The label is kept and reused for later changes.
    if (!label_) label_ = Instantiate(BuildBattlePowerLabel, *UIManager::Instance()->overlayPanel);
    label_->Play(change, newTotal);
}

}  // namespace qs
