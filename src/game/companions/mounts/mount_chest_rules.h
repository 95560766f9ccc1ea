#pragma once

#include <functional>
#include <vector>

#include <boost/describe.hpp>

#include "game/companions/mounts/mount_rules.h"
#include "game/core/rarity.h"

namespace qs {

struct MountChestRarityStruct {
    Rarity rarity{};
    float rarityPercent = 0;
};
BOOST_DESCRIBE_STRUCT(MountChestRarityStruct, (), (rarity, rarityPercent))

struct MountChestRarityByLevelStruct {
    std::vector<MountChestRarityStruct> mountChestRarityStructs;
};
BOOST_DESCRIBE_STRUCT(MountChestRarityByLevelStruct, (), (mountChestRarityStructs))

/// What a mount chest can give, by chest level: assets/data/mount_chests.json.
struct MountChestDataSO {
    /// The ids of the mounts that it can give.
    std::vector<int> mountDataSOs;
    std::vector<MountChestRarityByLevelStruct> mountChestRarityByLevelStructs;

    /// Refills every level's percents from its place and the level, scaled to sum to 100.
    /// An authoring tool for the table; nothing in the game calls it.
    void Rebuild();

    /// In hundredths of a percent, rounded half to even, 0 to 10000.
    static int Weight(float percent);
    /// One mount id for each draw that lands on a rarity with mounts; none at a level past the table. `random` gives
    /// values from 0 to 1, both included.
    std::vector<int> Roll(const std::vector<MountDataSO>& mounts, int count, int chestLevel,
                          const std::function<float()>& random) const;
};
BOOST_DESCRIBE_STRUCT(MountChestDataSO, (), (mountDataSOs, mountChestRarityByLevelStructs))

/// Every key held opens at once, one draw each, and each mount drawn gains a card. No key, or a roll that yields
/// nothing, opens nothing and leaves the record as it was. The mounts drawn, which cost all the keys held.
std::vector<int> OpenChest(const MountChestDataSO& chest, const std::vector<MountDataSO>& mounts, MountSystemSave& save,
                           int keys, int chestLevel, const std::function<float()>& random);
/// One card for each mount drawn; a draw outside the list gives none.
void GrantChestCards(MountSystemSave& save, const std::vector<int>& drawn);

}  // namespace qs
