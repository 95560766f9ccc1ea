#pragma once

#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "game/companions/pets/pet_rules.h"
#include "game/core/currency/currency_type.h"

// The tables that rarities are drawn from, the summon level and the draws of a summon.
namespace qs {

struct PetLevelRarity {
    Rarity rarity{};
    /// A weight in percent points; 0 or less never wins.
    float percent = 0;
};
BOOST_DESCRIBE_STRUCT(PetLevelRarity, (), (rarity, percent))

/// One level's chances.
struct PetLevelRarityListStruct {
    std::vector<PetLevelRarity> petLevelRarities;
};
BOOST_DESCRIBE_STRUCT(PetLevelRarityListStruct, (), (petLevelRarities))

/// Row k is level index k; an index past the last row reads the last.
struct PetLevelRarityData {
    std::vector<PetLevelRarityListStruct> petLevelRarityListStructs;

    /// Null when there are no rows.
    const PetLevelRarityListStruct* Row(int levelIndex) const;
};
BOOST_DESCRIBE_STRUCT(PetLevelRarityData, (), (petLevelRarityListStructs))

/// assets/data/pet_rarities.json: the summon's table, by summon level, and the build's, by build level - 1.
inline constexpr const char* PetRaritiesPath = "data/pet_rarities.json";
inline constexpr const char* PetOthersPath = "data/pet_others.json";

struct PetRarityTables {
    PetLevelRarityData petSummonLevelRarityData;
    PetLevelRarityData petBuildLevelRarityData;
};
BOOST_DESCRIBE_STRUCT(PetRarityTables, (), (petSummonLevelRarityData, petBuildLevelRarityData))

/// assets/data/pet_others.json.
struct PetOthersData {
    /// The build level from which build slot i is open; a slot without an entry is always open.
    std::vector<int> slotsLevelThresholds;
    /// The candy that leaves each build level; the last index is the top build level.
    std::vector<float> sliderThresholdsPerLevel;
    /// The price of a build while so many slots are selected; the last entry holds for more.
    std::vector<float> buildCandyPerSelectedSlot;
    /// The summons that fill the bar at each summon level.
    std::vector<float> summonLevelBarThresholds;
};
BOOST_DESCRIBE_STRUCT(PetOthersData, (),
                      (slotsLevelThresholds, sliderThresholdsPerLevel, buildCandyPerSelectedSlot,
                       summonLevelBarThresholds))

/// What a summon costs: as many eggs as pets while that many are held, else gems.
struct SummonPrice {
    CurrencyType currency{};
    int amount = 0;
    /// What analytics is told of the spending.
    const char* source = nullptr;
};
/// One pet costs 100 gems and ten 900.
SummonPrice SummonPriceFor(int repeat, int eggs);

/// Reaching this summon level index opens the second slot.
inline constexpr int SummonSlotLevelIndex = 4;
/// Opens the second slot at that level; tells whether it did.
bool OpenSummonSlot(int summonLevel, PetSaveSettings& save);

/// The summon level and how far its bar is filled.
struct SummonProgress {
    int currentLevel = 0;
    /// Of the current bar, 0 to 1; all later progress counts from it.
    float summonProgress01 = 0;
    /// Only shown.
    float summonProgress = 0;

    /// The bar's size at the current level, at least 1.
    float CurrentThreshold(const std::vector<float>& thresholds) const;
    bool IsMaxLevel(const std::vector<float>& thresholds) const;
    /// Holds a stored level and fraction within the table.
    void Clamp(const std::vector<float>& thresholds);
    /// Counts that many summons, rising whole levels; past the top the bar goes round.
    void Add(const std::vector<float>& thresholds, int amount);
};

/// The places in the pet list of the pets of each rarity, in the order in which the rarities first occur in it.
using RarityBuckets = std::vector<std::pair<Rarity, std::vector<int>>>;
RarityBuckets BuildRarityBuckets(const std::vector<PetData>& pets);

/// The first rarity that has pets; Base when none has.
Rarity PickAnyAvailableRarity(const RarityBuckets& buckets);
/// `draw` (0 to 1) picks along the row's positive weights; a boundary goes to the earlier entry. A rarity without pets
/// gives way to the first that has some.
Rarity PickWeightedRarity(const PetLevelRarityListStruct* row, const RarityBuckets& buckets, float draw);
/// The place in the pet list of one pet of that rarity; -1 when the rarity has none.
int RandomPetOfRarity(const RarityBuckets& buckets, Rarity rarity);

}  // namespace qs
