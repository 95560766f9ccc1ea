/*
 * Holds the rules for pet cards and slots, and the arithmetic that turns levels into costs, shown
 * stats and run bonuses. The functions work on the definitions and the save record passed in, and
 * storing the record is left to the caller. A pet's state lives in two places, its card's status
 * and the id in a slot, and the equip, unequip and slot-closing rules change both together. For a
 * run, OwnedBoostTotals feeds RunBonusesOf, whose pet factors then go into ShotOf.
 */
#include "game/companions/pets/pet_rules.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/math.h"

namespace qs {
namespace {

float LevelSteps(int level) { return static_cast<float>(level); }

}  // namespace

// One slot is open, one waits for the summon level and one for the privilege card. The order
// matters, because the rules reach a slot by its position in the list, not by slotNumber.
std::vector<PetCardSlotSave> PetSaveSettings::DefaultSlots() {
    return {{0, EmptySlot}, {SummonSlot, SummonLockedSlot}, {CardSlot, CardLockedSlot}};
}

PetCardSave* PetSaveSettings::Find(int id) {
    const auto found = std::ranges::find(petCardSaves, id, &PetCardSave::Id);
    return found == petCardSaves.end() ? nullptr : &*found;
}

// The cast is sound because the other overload changes nothing itself; it just returns a pointer,
// which becomes const again here.
const PetCardSave* PetSaveSettings::Find(int id) const { return const_cast<PetSaveSettings&>(*this).Find(id); }

// Acts on an empty list alone; a list with some slots missing is kept, which is why the slot rules
// check their index.
void PetSaveSettings::RepairSlots() {
    if (petCardSlotSaves.empty()) petCardSlotSaves = DefaultSlots();
}

// Each pet is looked up after earlier ones were appended, so an id listed twice still gets one
// record. Appending can move the records, so pointers obtained from Find before this call must not
// be used after it.
bool PetSaveSettings::AppendMissing(const std::vector<PetData>& pets) {
    bool added = false;
    for (const PetData& pet : pets) {
        if (Find(pet.petID)) continue;
        petCardSaves.push_back({.Id = pet.petID});
        added = true;
    }
    return added;
}

int PetSaveSettings::SlotOf(int petId) const {
    // Negative ids are slot markers; without this check, looking for -1 would find an empty slot.
    if (petId < 0) return -1;
    const auto found = std::ranges::find(petCardSlotSaves, petId, &PetCardSlotSave::petId);
    return found == petCardSlotSaves.end() ? -1 : static_cast<int>(found - petCardSlotSaves.begin());
}

// Locked slots hold -2 or -3 and so do not count as empty.
int PetSaveSettings::FirstEmptySlot() const {
    const auto found = std::ranges::find(petCardSlotSaves, EmptySlot, &PetCardSlotSave::petId);
    return found == petCardSlotSaves.end() ? -1 : static_cast<int>(found - petCardSlotSaves.begin());
}

// A slot outside the list reads the same as an empty one, so code that writes to a slot must check
// the index itself.
int PetSaveSettings::SlotPet(int slot) const {
    return HasIndex(petCardSlotSaves, slot) ? petCardSlotSaves[slot].petId : EmptySlot;
}

PetUpgradeCost UpgradeCost(const PetData& pet, int level) {
    // Multiplied as double so that a large product saturates instead of overflowing int. At level
    // 3, with 4 cards and 50 food per level, the step costs 12 cards and 150 food.
    return {.cards = SaturateToInt(static_cast<double>(level) * pet.petNeedCardPerLevel),
            .food = SaturateToInt(static_cast<double>(level) * pet.petNeedFoodPerLevel)};
}

// Locked and WaitingUnlock pass alike, so a pet with enough cards can be unlocked before its
// status has been moved to waiting.
bool CanUnlock(const PetData& pet, const PetCardSave& save) {
    return !IsOwned(save.petCardStatusType) && save.petCardStatusType != PetCardStatusType::None &&
           save.petCardCount >= UpgradeCost(pet, save.level).cards;
}

bool CanUpgrade(const PetData& pet, const PetCardSave& save, int food) {
    const PetUpgradeCost cost = UpgradeCost(pet, save.level);
    return IsOwned(save.petCardStatusType) && save.petCardCount >= cost.cards && food >= cost.food;
}

// The level stays as it is: unlocking pays for ownership, and the first upgrade from level 1 costs
// the same number of cards again.
bool UnlockPet(const PetData& pet, PetSaveSettings& save) {
    PetCardSave* card = save.Find(pet.petID);
    if (!card || !CanUnlock(pet, *card)) return false;
    card->petCardCount -= UpgradeCost(pet, card->level).cards;
    card->petCardStatusType = PetCardStatusType::Unlocked;
    return true;
}

std::optional<PetUpgradeCost> UpgradePet(const PetData& pet, PetSaveSettings& save, int food) {
    PetCardSave* card = save.Find(pet.petID);
    if (!card || !CanUpgrade(pet, *card, food)) return std::nullopt;
    // Worked out before the level rises, since afterwards the same call would give the price of
    // the next step.
    const PetUpgradeCost cost = UpgradeCost(pet, card->level);
    card->petCardCount -= cost.cards;
    ++card->level;
    return cost;
}

namespace {

void SetStatus(PetSaveSettings& save, int petId, PetCardStatusType status) {
    if (PetCardSave* card = save.Find(petId)) card->petCardStatusType = status;
}

}  // namespace

// Other slots are left alone, so a pet that moves from one slot to another must be unequipped
// first.
bool EquipPet(int petId, int slot, PetSaveSettings& save) {
    // Values below EmptySlot are the lock markers. The index check has to stand beside it, because
    // SlotPet reports a slot outside the list as empty.
    if (!HasIndex(save.petCardSlotSaves, slot) || save.SlotPet(slot) < EmptySlot) return false;
    const int previous = save.SlotPet(slot);
    // The pet taken out of the slot goes back to the list.
    if (previous >= 0 && previous != petId) SetStatus(save, previous, PetCardStatusType::Unlocked);
    save.petCardSlotSaves[slot].petId = petId;
    SetStatus(save, petId, PetCardStatusType::Equipped);
    return true;
}

// The status becomes Unlocked even when no slot holds the pet, so call this for owned pets.
int UnequipPet(int petId, PetSaveSettings& save) {
    const int slot = save.SlotOf(petId);
    SetStatus(save, petId, PetCardStatusType::Unlocked);
    if (slot >= 0) save.petCardSlotSaves[slot].petId = EmptySlot;
    return slot;
}

bool AddPetCards(int petId, int amount, PetSaveSettings& save) {
    PetCardSave* card = save.Find(petId);
    if (!card) return false;
    card->petCardCount = SaturatingAdd(card->petCardCount, amount);
    return true;
}

bool AddSummonedCards(const PetData& pet, int amount, PetSaveSettings& save) {
    PetCardSave* card = save.Find(pet.petID);
    if (!card) return false;
    // Looks at the count before the new cards are added. With an unlock cost of 2, a pet going
    // from 1 card to 2 stays Locked here, and a later summon or MarkReadyToUnlock moves it on.
    if (card->petCardStatusType == PetCardStatusType::Locked &&
        card->petCardCount >= UpgradeCost(pet, card->level).cards)
        card->petCardStatusType = PetCardStatusType::WaitingUnlock;
    card->petCardCount = SaturatingAdd(card->petCardCount, amount);
    return true;
}

// Touches Locked pets alone, so a second call with the same cards changes nothing and returns
// false.
bool MarkReadyToUnlock(const std::vector<PetData>& pets, PetSaveSettings& save) {
    bool changed = false;
    for (const PetData& pet : pets) {
        PetCardSave* card = save.Find(pet.petID);
        if (!card || card->petCardStatusType != PetCardStatusType::Locked ||
            card->petCardCount < UpgradeCost(pet, card->level).cards)
            continue;
        card->petCardStatusType = PetCardStatusType::WaitingUnlock;
        changed = true;
    }
    return changed;
}

bool OpenCardSlot(PetSaveSettings& save) {
    // Needs no index check: a slot outside the list reads as empty, which differs from the lock
    // marker, and is refused here.
    if (save.SlotPet(CardSlot) != CardLockedSlot) return false;
    save.petCardSlotSaves[CardSlot].petId = EmptySlot;
    return true;
}

bool CloseCardSlot(PetSaveSettings& save) {
    if (!HasIndex(save.petCardSlotSaves, CardSlot) || save.SlotPet(CardSlot) == CardLockedSlot) return false;
    // The pet's id is read before the lock marker overwrites it; otherwise its card would stay
    // Equipped with no slot.
    if (const int pet = save.SlotPet(CardSlot); pet >= 0) SetStatus(save, pet, PetCardStatusType::Unlocked);
    save.petCardSlotSaves[CardSlot].petId = CardLockedSlot;
    return true;
}

// Returns indices into pets, not ids. A pet without a record is sorted as Locked.
std::vector<int> CardOrder(const std::vector<PetData>& pets, const PetSaveSettings& save) {
    const auto key = [&](int place) {
        const PetData& pet = pets[place];
        const PetCardSave* card = save.Find(pet.petID);
        const PetCardStatusType status = card ? card->petCardStatusType : PetCardStatusType::Locked;
        const bool owned = IsOwned(status);
        const int priority = status == PetCardStatusType::Equipped        ? 0
                             : status == PetCardStatusType::WaitingUnlock ? 1
                                                                          : 2;
        // Owned cards by rarity from the highest, the rest from the lowest.
        const int rarity = RarityLevel(pet.rarity);
        // Compared from left to right, with false before true. An equipped pet of rarity level 1
        // gives (false, 0, -1, id) and leads an unlocked one of level 4 with (false, 2, -4, id),
        // since priority outranks rarity. The id settles ties.
        return std::tuple(!owned, priority, owned ? -rarity : rarity, pet.petID);
    };
    std::vector<int> order(pets.size());
    for (int i = 0; i < Count(order); ++i) order[i] = i;
    std::ranges::stable_sort(order, [&](int a, int b) { return key(a) < key(b); });
    return order;
}

// Level 1 takes no steps. With base damage 10, 2 per level and a cap of 15, level 3 shows 14 and
// level 4 would reach 16 but shows 15. The min and max around the caps keep each lower bound at or
// below its upper one, which std::clamp requires.
PetCardStats CardStats(const PetData& pet, int level) {
    const PetStats& stats = pet.petStats;
    const float steps = LevelSteps(level - 1);
    return {.damage = std::clamp(stats.petBaseDamage + stats.petDamagePerLevel * steps, 0.f,
                                 std::max(stats.petDamageCap, 0.f)),
            .cooldown = std::clamp(stats.petBaseFireRateCooldown - stats.petFireRateCooldownPerLevel * steps,
                                   std::min(stats.petFireRateCooldownCap, 1000.f), 1000.f),
            .range =
                std::clamp(stats.petBaseRange + stats.petRangePerLevel * steps, 0.f, std::max(stats.petRangeCap, 0.f))};
}

// The pointer leads into the given vector and lasts no longer than its elements stay in place.
const PetData* FindPet(const std::vector<PetData>& pets, int id) {
    const auto found = std::ranges::find(pets, id, &PetData::petID);
    return found == pets.end() ? nullptr : &*found;
}

PetBoostTotals OwnedBoostTotals(const std::vector<PetData>& pets, const PetSaveSettings& save) {
    PetBoostTotals totals{};
    for (const PetCardSave& card : save.petCardSaves) {
        if (!IsOwned(card.petCardStatusType) || card.level < LevelsPerOwnedStep) continue;
        const PetData* pet = FindPet(pets, card.Id);
        if (!pet) continue;
        const int type = static_cast<int>(pet->permanentBoost.boostType);
        // The type comes from data and indexes a fixed array, so a value outside it is skipped.
        if (type < 0 || type >= PetBoostTypeCount) continue;
        // Integer division counts whole steps: level 4 gives none, level 5 one and level 12 two,
        // so a boost of 3 per step adds 6 at level 12.
        totals[type] += pet->permanentBoost.boostAmountPerStep * static_cast<float>(card.level / LevelsPerOwnedStep);
    }
    return totals;
}

PetRunBonuses RunBonusesOf(const PetBoostTotals& owned, const PetBuildTotals& build) {
    const auto at = [&owned](PetBoostType type) { return owned[static_cast<int>(type)]; };
    // Percent points become a fraction held between 0 and 0.2: 10 gives 0.1, while 35 gives 0.2.
    const auto chance = [](float percent) { return std::clamp(percent / 100, 0.f, 0.2f); };
    const float global = at(PetBoostType::GlobalDamage);
    // Owned boosts and build bonuses are summed before they become a factor: 10 and 15 points give
    // 1.25, not 1.1 times 1.15.
    const float fireRate = at(PetBoostType::PetFireRate) + build[static_cast<int>(PetBuildType::Cooldown)];
    const float range = at(PetBoostType::PetRange) + build[static_cast<int>(PetBuildType::Range)];
    // A global boost of 50 gives 1.5 here, but 1.4 for the factor below, which takes four fifths
    // of it.
    return {.petDamageMultiplier = global / 100 + 1,
            .damageMultiplicationFactor = global / 100 * 0.8f + 1,
            .critDamageMultiplier = at(PetBoostType::CritDamage) / 300,
            .critChance = chance(at(PetBoostType::CritChance)),
            .multiShotChance = chance(at(PetBoostType::MultishotChance)),
            .doubleShotChance = chance(at(PetBoostType::DoubleShotChance)),
            .pets = {.damageMultiplier = at(PetBoostType::PetDamage) / 100 + 1,
                     .fireRateMultiplier = fireRate / 100 + 1,
                     .rangeMultiplier = range / 100 + 1}};
}

PetShot ShotOf(const PetData& pet, int level, int weaponDamage, const PetBonusStats& bonus) {
    const PetStats& stats = pet.petStats;
    const float steps = LevelSteps(level);
    float cooldown = stats.petBaseFireRateCooldown - stats.petFireRateCooldownPerLevel * steps;
    // A cooldown used up by the levels would fire without end.
    if (!(cooldown > 0)) cooldown = std::max(stats.petFireRateCooldownCap, 0.01f);
    // Truncated here and again after the bonus, so the order affects the result. Base 20 with 5
    // per level at level 2 is 30 percent; of a weapon damage of 150 that is 45, and a multiplier
    // of 1.5 makes 67.5, stored as 67.
    const double inner =
        std::trunc((stats.petBaseDamage + stats.petDamagePerLevel * steps) / 100 * static_cast<double>(weaponDamage));
    return {.damage = SaturateToInt(std::trunc(inner * bonus.damageMultiplier)),
            .fireRate = bonus.fireRateMultiplier / cooldown,
            .range = (stats.petBaseRange + stats.petRangePerLevel * steps) * bonus.rangeMultiplier};
}

}  // namespace qs
