#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/render/model_data.h"
#include "game/core/rarity.h"

// The pets' definitions and their saved cards and slots, with the rules that read them.
namespace qs {

enum class PetBoostType {
    PetDamage,
    PetFireRate,
    PetRange,
    GlobalDamage,
    CritDamage,
    CritChance,
    DoubleShotChance,
    MultishotChance
};
BOOST_DESCRIBE_ENUM(PetBoostType, PetDamage, PetFireRate, PetRange, GlobalDamage, CritDamage, CritChance,
                    DoubleShotChance, MultishotChance)
inline constexpr int PetBoostTypeCount = 8;

/// None in an update leaves the status as it is. Nothing writes SpecialUnlockCondition; it reads as Locked.
enum class PetCardStatusType { None, Locked, Unlocked, Equipped, WaitingUnlock, SpecialUnlockCondition };
BOOST_DESCRIBE_ENUM(PetCardStatusType, None, Locked, Unlocked, Equipped, WaitingUnlock, SpecialUnlockCondition)

constexpr bool IsOwned(PetCardStatusType status) {
    return status == PetCardStatusType::Unlocked || status == PetCardStatusType::Equipped;
}

/// The stat that a build slot raises.
enum class PetBuildType { None, Cooldown, CritChance, Range };
BOOST_DESCRIBE_ENUM(PetBuildType, None, Cooldown, CritChance, Range)
inline constexpr int PetBuildTypeCount = 4;

struct PetStats {
    /// In percent of the equipped weapon's damage.
    float petBaseDamage = 0;
    /// Seconds between shots.
    float petBaseFireRateCooldown = 1;
    float petBaseRange = 0;
    float petDamagePerLevel = 0;
    /// Taken off the cooldown for each level.
    float petFireRateCooldownPerLevel = 0;
    float petRangePerLevel = 0;
    /// Bounds of the shown stats; the cooldown's is also the run's shortest.
    float petDamageCap = 0;
    float petFireRateCooldownCap = 0.1f;
    float petRangeCap = 0;
    /// Shown on the detail panel, as amount × level; the run does not apply it.
    PetBoostType petEquippedBoostType{};
    float petEquippedBoostAmountPerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(PetStats, (),
                      (petBaseDamage, petBaseFireRateCooldown, petBaseRange, petDamagePerLevel,
                       petFireRateCooldownPerLevel, petRangePerLevel, petDamageCap, petFireRateCooldownCap, petRangeCap,
                       petEquippedBoostType, petEquippedBoostAmountPerLevel))

/// What owning the pet adds: one step for every five of its levels.
struct PetPermanentBoost {
    float boostAmountPerStep = 0;
    PetBoostType boostType{};
};
BOOST_DESCRIBE_STRUCT(PetPermanentBoost, (), (boostAmountPerStep, boostType))

inline constexpr int LevelsPerOwnedStep = 5;

/// One row of assets/data/pets.json.
struct PetData {
    /// Unique and not negative; it keys the pet's card and its slot.
    int petID = 0;
    std::string petName;
    std::string icon;
    Rarity rarity{};
    PetStats petStats;
    PetPermanentBoost permanentBoost;
    int petNeedCardPerLevel = 1;
    int petNeedFoodPerLevel = 0;
    std::string equippedEffectIcon;
    std::string ownedEffectIcon;
    /// In the run, in the slots and on the detail panel.
    ModelSpec petModel;
};
BOOST_DESCRIBE_STRUCT(PetData, (),
                      (petID, petName, icon, rarity, petStats, permanentBoost, petNeedCardPerLevel, petNeedFoodPerLevel,
                       equippedEffectIcon, ownedEffectIcon, petModel))

/// What a slot holds other than a pet's id.
inline constexpr int EmptySlot = -1;
/// Opened by the summon level.
inline constexpr int SummonLockedSlot = -2;
/// Open while the Pets privilege card is.
inline constexpr int CardLockedSlot = -3;
inline constexpr int PetSlotCount = 3;
inline constexpr int SummonSlot = 1;
inline constexpr int CardSlot = 2;

struct PetCardSlotSave {
    int slotNumber = 0;
    int petId = EmptySlot;
    bool operator==(const PetCardSlotSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(PetCardSlotSave, (), (slotNumber, petId))

struct PetCardSave {
    int Id = 0;
    int level = 1;
    /// Owned and not yet spent.
    int petCardCount = 0;
    PetCardStatusType petCardStatusType = PetCardStatusType::Locked;
    bool operator==(const PetCardSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(PetCardSave, (), (Id, level, petCardCount, petCardStatusType))

/// Everything the pets remember, under "PetCardsSave".
struct PetSaveSettings {
    std::vector<PetCardSlotSave> petCardSlotSaves;
    std::vector<PetCardSave> petCardSaves;

    static std::vector<PetCardSlotSave> DefaultSlots();
    /// The first record of that pet, or null.
    PetCardSave* Find(int id);
    const PetCardSave* Find(int id) const;
    /// Gives a stored record without slots the default ones.
    void RepairSlots();
    /// Appends a Locked level-1 record for each pet without one; tells whether it did.
    bool AppendMissing(const std::vector<PetData>& pets);
    /// The slot that holds the pet, or -1.
    int SlotOf(int petId) const;
    /// -1 when none is empty.
    int FirstEmptySlot() const;
    /// Of a slot outside the list, empty.
    int SlotPet(int slot) const;
};
BOOST_DESCRIBE_STRUCT(PetSaveSettings, (), (petCardSlotSaves, petCardSaves))

/// Cards, and pet food, for the step from a level to the next; unlocking is at level 1 and takes no food.
struct PetUpgradeCost {
    int cards = 0;
    int food = 0;
};
PetUpgradeCost UpgradeCost(const PetData& pet, int level);

bool CanUnlock(const PetData& pet, const PetCardSave& save);
bool CanUpgrade(const PetData& pet, const PetCardSave& save, int food);

/// What the player's actions do to the record. Each leaves it as it was when it refuses.

/// Spends the first level's cards. Refused for an owned pet, a pet without its cards, or one without a record.
bool UnlockPet(const PetData& pet, PetSaveSettings& save);
/// Spends the level's cards and raises it; gives the cost, whose food the caller takes, or none when refused.
std::optional<PetUpgradeCost> UpgradePet(const PetData& pet, PetSaveSettings& save, int food);
/// Puts the pet into the slot, and a pet that held it back into the list. Refused for a slot outside the list or
/// one still locked.
bool EquipPet(int petId, int slot, PetSaveSettings& save);
/// Takes the pet out of its slot; gives the slot that it held, or -1.
int UnequipPet(int petId, PetSaveSettings& save);
/// Refused for a pet without a record.
bool AddPetCards(int petId, int amount, PetSaveSettings& save);
/// A summon's cards: a Locked pet that had the cards for unlocking before them waits to be unlocked.
bool AddSummonedCards(const PetData& pet, int amount, PetSaveSettings& save);
/// Locked pets that have the cards for unlocking wait to be unlocked, as the page's cards show them; tells whether any
/// changed.
bool MarkReadyToUnlock(const std::vector<PetData>& pets, PetSaveSettings& save);
/// The Pets card opens the third slot while it is closed; a pet already in it stays.
bool OpenCardSlot(PetSaveSettings& save);
/// Without the card the third slot is closed, and a pet in it goes back to the list; tells whether it changed.
bool CloseCardSlot(PetSaveSettings& save);

/// The places in `pets` in the order of the page's cards: the owned first, equipped ones leading, by rarity from the
/// highest; then those still locked, the ones that wait to be unlocked leading, by rarity from the lowest.
std::vector<int> CardOrder(const std::vector<PetData>& pets, const PetSaveSettings& save);

/// The shown stats at a level: the first level shows the base values, and each is held within its cap.
struct PetCardStats {
    float damage = 0;
    float cooldown = 0;
    float range = 0;
};
PetCardStats CardStats(const PetData& pet, int level);

/// The owned pets' boosts, in percent points, by `PetBoostType`.
using PetBoostTotals = std::array<float, PetBoostTypeCount>;
/// The selected build slots' bonuses, in percent points, by `PetBuildType`.
using PetBuildTotals = std::array<float, PetBuildTypeCount>;
/// The pet of an id, or null.
const PetData* FindPet(const std::vector<PetData>& pets, int id);
PetBoostTotals OwnedBoostTotals(const std::vector<PetData>& pets, const PetSaveSettings& save);

/// Factors of the pets' own shooting; 1 adds nothing.
struct PetBonusStats {
    float damageMultiplier = 1;
    float fireRateMultiplier = 1;
    float rangeMultiplier = 1;
};

/// What the pets add to a run of a mode that carries the meta systems. The defaults add nothing.
struct PetRunBonuses {
    float petDamageMultiplier = 1;
    float damageMultiplicationFactor = 1;
    float critDamageMultiplier = 0;
    float critChance = 0;
    float multiShotChance = 0;
    float doubleShotChance = 0;
    PetBonusStats pets;
};
/// The build's crit chance is shown but never applied.
PetRunBonuses RunBonusesOf(const PetBoostTotals& owned, const PetBuildTotals& build);

/// What an in-run pet shoots with at its stored level: the run counts one level more than the panel shows, and no cap
/// holds but the cooldown's, taken once the cooldown reaches 0.
struct PetShot {
    int damage = 0;
    float fireRate = 0;
    float range = 0;
};
PetShot ShotOf(const PetData& pet, int level, int weaponDamage, const PetBonusStats& bonus);

/// Row i of the owned-effect ladder stands for this level.
constexpr int OwnedStepLevel(int row) { return LevelsPerOwnedStep * (row + 1); }

}  // namespace qs
