/*
 * At each level start the sets that the worn gear meets are read again, and the first of them is
 * turned into its effect. Three sets act at once, on objects that are already under the scene's
 * root. The other three only subscribe to the event of the level's end and do their work when it
 * fires. The list of met sets stays on the manager until the next level start replaces or empties
 * it.
 */
#include "game/equipment/gear/gear_set_bonuses_manager.h"

#include "engine/scene/scene.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/run/gates/coin_harvester.h"
#include "game/run/gates/craft_gate.h"
#include "game/run/pickups/diamond_crystal.h"
#include "game/run/pickups/money_source.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/wall/shield_manager.h"

namespace qs {
namespace {

constexpr float DropBonus = 1.5F;
constexpr int FreeHarvests = 3;
constexpr int CraftsPerGate = 2;

}  // namespace

void GearSetBonusesManager::Start() {
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &GearSetBonusesManager::HandleOnLevelStarted);
}

std::vector<SetBonus> GearSetBonusesManager::GetEquippedSetBonus() const {
    return GearManager::Instance()->GetEquippedSetBonuses();
}

void GearSetBonusesManager::HandleOnLevelStarted(int /*levelIndex*/) {
    // The list is emptied here, or readers would still find the sets of an earlier level in a mode
    // that gives none.
    if (!UsesRaceCarryOverMetaSystems(CurrentGameMode())) {
        equippedSetBonuses.clear();
        return;
    }
    equippedSetBonuses = GetEquippedSetBonus();
    if (equippedSetBonuses.empty()) return;
    switch (const GearSet gearSet = equippedSetBonuses.front().gearSet) {
        case GearSet::Rogue: GiveMoneyAndDiamondBonus(); break;
        case GearSet::Tribal: GiveCoinsForEachGate(); break;
        case GearSet::Valkyrie: CraftAWeaponForEachGate(); break;
        case GearSet::Demonic:
        case GearSet::Guardian:
        case GearSet::God: ActAtLevelEnd(gearSet); break;
    }
}

// The set is captured by value, so gear changed after the level's start does not alter what
// happens at its end.
void GearSetBonusesManager::ActAtLevelEnd(GearSet gearSet) {
    TheEvents<LevelEvents>().OnLevelEndEntered.Add(this, [gearSet] {
        switch (gearSet) {
            case GearSet::Demonic: TroopManager::Instance()->CombineIntoOneTroop(); break;
            case GearSet::Guardian: ShieldManager::Instance()->ActivateShield(); break;
            case GearSet::God: ShieldManager::Instance()->ActivateElectricShield(); break;
            default: break;
        }
    });
}

// Only the crystals and sources found at this moment are multiplied; one added to the scene later
// keeps its own amount.
void GearSetBonusesManager::GiveMoneyAndDiamondBonus() {
    for (const auto& crystal : Scene::Root().GetAllInChildren<DiamondCrystal>())
        crystal->MultiplyCreatedDiamond(DropBonus);
    for (const auto& source : Scene::Root().GetAllInChildren<MoneySource>()) source->MultiplyCreatedDiamond(DropBonus);
}

void GearSetBonusesManager::GiveCoinsForEachGate() {
    for (const auto& harvester : Scene::Root().GetAllInChildren<CoinHarvester>()) {
        for (int i = 0; i < FreeHarvests; ++i) harvester->HarvestCoins();
        // One adjustment follows the three harvests and carries the same constant, so the two
        // counts cannot drift apart.
        harvester->AdjustCurrentValue(FreeHarvests);
    }
}

void GearSetBonusesManager::CraftAWeaponForEachGate() {
    for (const auto& gate : Scene::Root().GetAllInChildren<CraftGate>()) {
        for (int i = 0; i < CraftsPerGate; ++i) gate->CraftItem();
    }
}

}  // namespace qs
