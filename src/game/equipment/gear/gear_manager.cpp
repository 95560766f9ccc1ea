/*
 * Keeps the owned gear in a collection that is loaded on first use, and wraps its changes with
 * saving and events. A change goes to the collection first, then to the save, which raises the
 * general change event, and last to the equipment event that fits it. Equipping, unequipping and
 * upgrading lead back here through those events, and the sums of the worn pieces are written again
 * into the weapons, troops and damage holders of the run.
 */
#include "game/equipment/gear/gear_manager.h"

#include "engine/storage/record.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/persistence/saved_keys.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs {
namespace {

// Decides whether worn gear counts in the current mode. The getters for equipped gear and the run
// bonuses ask it, while the owned list can be read in any mode.
bool CarriesGear() { return UsesRaceCarryOverMetaSystems(CurrentGameMode()); }

// The cloud copy has never carried the gear.
const SavedKey SavedKeys[] = {SavedKey::DeviceOnly(GearManager::SaveKey)};

}  // namespace

void GearManager::Init() {
    // Called for its side effect: it loads the record in modes without gear too, where giving the
    // bonuses would not touch the collection.
    Collection();
    // Applied once directly, since the events below report later changes and not the gear that was
    // already worn at load.
    GiveBonusesToPlayer();
    EquipmentEvents& events = TheEvents<EquipmentEvents>();
    // One handler fits all three events because it computes the bonuses from the full sums again
    // instead of adding a difference.
    for (Event<>* changed : {&events.OnGearEquipped, &events.OnGearUnequipped, &events.OnGearUpgraded})
        changed->Add(this, [this] { GiveBonusesToPlayer(); });
}

GearCollection& GearManager::Collection() const {
    if (!isLoaded_) LoadGears();
    return gear_;
}

const GearCollection& GearManager::Gear() const { return Collection(); }

void GearManager::LoadGears() const {
    // The collection is built on the gear table before the record is loaded into it. The flag is
    // set last, and nothing in here may go through the accessor, which would start the load again.
    gear_ = GearCollection(Config().gearDatas.Rows());
    gear_.Load(LoadRecord<GearSaveData>(SaveKey));
    isLoaded_ = true;
}

void GearManager::SaveGears() {
    SaveRecord(SaveKey, Collection().ToRecord());
    // Listeners run after the record is written but before the equipment event of the same change.
    OnChanged.Invoke();
}

const GearRartiyTypePair* GearManager::GetEquippedGearData(GearType type) const {
    return CarriesGear() ? Gear().GetEquippedGear(type) : nullptr;
}

std::vector<int> GearManager::GetEquippedGearsIDs() const {
    return CarriesGear() ? Gear().GetEquippedGearsIDs() : std::vector<int>{};
}

std::vector<SetBonus> GearManager::GetEquippedSetBonuses() const {
    return CarriesGear() ? Gear().GetEquippedSetBonuses(Config().setBonuses.Rows()) : std::vector<SetBonus>{};
}

bool GearManager::IsAnyGearUpgradable() const {
    const auto currencies = CurrencyManager::Instance();
    return currencies && Gear().IsAnyGearUpgradable(currencies->GetCurrencyCount(CurrencyType::GearStone));
}

GearRartiyTypePair& GearManager::AddGear(GearRartiyTypePair gear) {
    bool equippedBetter = false;
    // The collection reports through the flag whether the new piece was put on. The equip event
    // follows in that case alone, so a piece that just goes to the inventory does not recompute
    // the run bonuses.
    GearRartiyTypePair& added = Collection().AddGear(gear, &equippedBetter);
    SaveGears();
    if (equippedBetter) TheEvents<EquipmentEvents>().OnGearEquipped.Invoke();
    return added;
}

void GearManager::EquipGear(GearRartiyTypePair& gear) {
    Collection().EquipGear(gear);
    SaveGears();
    TheEvents<EquipmentEvents>().OnGearEquipped.Invoke();
}

void GearManager::UnequipGear(GearRartiyTypePair& gear) {
    Collection().UnequipGear(gear);
    SaveGears();
    TheEvents<EquipmentEvents>().OnGearUnequipped.Invoke();
}

void GearManager::UnequipAllGear() {
    Collection().UnequipAllGear();
    SaveGears();
    TheEvents<EquipmentEvents>().OnGearUnequipped.Invoke();
}

void GearManager::IncrementLevelOfType(GearType type) {
    Collection().IncrementLevelOfType(type);
    SaveGears();
    TheEvents<EquipmentEvents>().OnGearUpgraded.Invoke();
}

bool GearManager::LevelUp(GearType type) {
    // Read before the raise, because the raised level would give the price of the next step. A
    // balance equal to the price is enough.
    const int price = GetUpgradePrice(GetGearLeveOfType(type));
    if (Balance(CurrencyType::GearStone) < price) return false;
    IncrementLevelOfType(type);
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::GearStone, price, "gear_level_up");
    return true;
}

bool GearManager::MergeCopiesOf(int gearID, Rarity rarity) {
    // A failed merge leaves without saving or raising an event, so quests do not count it.
    if (!Collection().MergeFirstCopies(gearID, rarity)) return false;
    SaveGears();
    TheEvents<EquipmentEvents>().OnItemMerged.Invoke(1);
    return true;
}

void GearManager::MergeAllMergableGears() {
    const auto made = Collection().MergeAllMergableGears();
    if (made.empty()) return;
    SaveGears();
    std::vector<GrantedItem> shown;
    // A result without gear data cannot be shown but still counts as a merge: three merges with
    // one such result show two rewards and report 3.
    for (const auto& [data, rarity] : made)
        if (data) shown.push_back(GrantedItem::Gear(data->gearID, rarity));
    // The rewards open before the quests count the merges.
    RewardsPanel::Instance()->DisplayRewards(shown);
    TheEvents<EquipmentEvents>().OnItemMerged.Invoke(Count(made));
}

void GearManager::GiveBonusesToPlayer() const {
    // Outside the gear modes default stats are still written, replacing whatever the holders had
    // from before.
    const GearRunStats stats = CarriesGear() ? RunStatsOf(Gear().EquippedStatSums()) : GearRunStats{};
    const auto weapons = WeaponStack::Instance();
    const auto troops = TroopManager::Instance();
    // Weapons and troops must both exist or nothing is written; the damage holder further down is
    // optional.
    if (!weapons || !troops) return;
    // Each value is written before the troop call that follows it. With the order turned round,
    // the call would run while the old value was still in place.
    weapons->gearDamageMultiplier = stats.gearDamageMultiplier;
    troops->SetDamage(false);
    if (const auto damagables = DamagableManager::Instance())
        damagables->SetDamageFactor(stats.damageMultiplicationFactor);
    troops->gearFireRateBonus = stats.gearFireRateBonus;
    troops->SetFireRate();
    ShooterProperties& shooter = troops->gearShooterProperties;
    shooter.critDamageMultiplier = stats.critDamageMultiplier;
    shooter.critChance = stats.critChance;
    shooter.multiShotChance = stats.multiShotChance;
    shooter.multiShotCount = stats.multiShotCount;
    troops->ChangeAllTroopBulletProperties();
    troops->gearTroopCount = stats.gearTroopCount;
    troops->InitializeInitialTroops();
}

}  // namespace qs
