#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "game/core/granted_item.h"
#include "game/core/rarity.h"

namespace qs {

enum class ChestType { Rare, Epic };
BOOST_DESCRIBE_ENUM(ChestType, Rare, Epic)

/// The four kinds of gear are of the rarity with the same number; an item is a handful of gear stones.
enum class ChestRewardType { BaseGear, CommonGear, RareGear, EpicGear, Item };
BOOST_DESCRIBE_ENUM(ChestRewardType, BaseGear, CommonGear, RareGear, EpicGear, Item)

struct ChestRewardChance {
    ChestRewardType rewardType{};
    /// A share of 1.
    float chance = 0;
};
BOOST_DESCRIBE_STRUCT(ChestRewardChance, (), (rewardType, chance))

/// One kind of gear chest: a row of assets/data/gear_chests.json.
struct ChestConfig {
    ChestType chestType{};
    int gemCost = 0;
    /// In the order of the roll.
    std::vector<ChestRewardChance> rewardChances;
    ChestRewardType guaranteeRewardType{};
    /// Every so many openings give the guaranteed reward; none below 1.
    int guaranteeEveryOpens = 0;
};
BOOST_DESCRIBE_STRUCT(ChestConfig, (), (chestType, gemCost, rewardChances, guaranteeRewardType, guaranteeEveryOpens))

/// The stored record "ChestSaveData": the day's free Rare chest.
struct ChestSaveData {
    bool freeClaimed = false;
    /// A server date, as "yyyy-MM-dd".
    std::string lastFreeChestResetDate;

    /// Offers the free chest again on another day, and tells whether it did.
    bool ResetIfNewDay(const std::string& today);
};
BOOST_DESCRIBE_STRUCT(ChestSaveData, (), (freeClaimed, lastFreeChestResetDate))

inline constexpr int MaxChestsPerTap = 10;
/// Gear stones in an Item reward.
int GearStonesOf(ChestType chestType);
/// The gear of that reward type, and Common for gear stones.
Rarity RarityOf(ChestRewardType rewardType);
/// What a reward of that chest grants: its gear stones for an item, else the piece `gearID` at the reward's rarity.
GrantedItem ChestRewardItem(ChestRewardType rewardType, ChestType chestType, int gearID);

/// How many chests a tap opens with so many keys. The tutorial's chest gives one item, so it takes one key.
int ChestsPerTap(int keys, bool isTutorialOpening);
/// The text of a chest's purchase button.
std::string PurchaseText(ChestType chestType, int keys, int gemCost);

/// What the `openCount`-th opening of a kind yields for a roll of `roll` in [0, 1]: the guarantee when it is due,
/// else the first entry whose running sum reaches the roll; none when the chances fall short of it.
std::optional<ChestRewardType> OpeningYield(const ChestConfig& config, int openCount, float roll);

/// Openings until the next guarantee; none for a chest without one.
std::optional<int> OpensUntilGuarantee(const ChestConfig& config, int openCount);
/// Empty for a chest without a guarantee.
std::string GuaranteeText(const ChestConfig& config, int openCount);

/// The first with that type.
const ChestConfig* FindChestConfig(const std::vector<ChestConfig>& configs, ChestType chestType);

}  // namespace qs
