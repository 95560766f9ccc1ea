/*
 * Rolls mounts from a chest's rarity table and adds the drawn cards to the save. Opening rolls
 * once for each key and then grants whatever came out, so an empty roll changes nothing. Each draw
 * picks a rarity by weight first and then a mount of that rarity with equal chances.
 */
#include "game/companions/mounts/mount_chest_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace qs {

void MountChestDataSO::Rebuild() {
    for (int level = 0; level < static_cast<int>(mountChestRarityByLevelStructs.size()); ++level) {
        auto& entries = mountChestRarityByLevelStructs[level].mountChestRarityStructs;
        float sum = 0;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            // Level 0 with three entries gets 40, 20 and 0, which sum to 60 and are scaled below
            // to about 66.7, 33.3 and 0.
            entries[i].rarityPercent = std::clamp(static_cast<float>(40 + 2 * level - 20 * i), 0.0f, 100.0f);
            sum += entries[i].rarityPercent;
        }
        // A sum of 0, as with an empty level, must not reach the division.
        if (sum == 100 || sum <= 0) continue;
        Log::Warning("Total rarity percent for level {} is {}, adjusting to 100%", level, sum);
        for (MountChestRarityStruct& entry : entries) entry.rarityPercent = entry.rarityPercent / sum * 100;
    }
}

int MountChestDataSO::Weight(float percent) {
    const float weight = percent * 10000 / 100;
    // Infinity or NaN would have no usable integer value, so it weighs nothing.
    if (!std::isfinite(weight)) return 0;
    return std::clamp(RoundToInt(weight), 0, 10000);
}

std::vector<int> MountChestDataSO::Roll(const std::vector<MountDataSO>& mounts, int count, int chestLevel,
                                        const std::function<float()>& random) const {
    std::vector<int> rolled;
    if (chestLevel < 0 || chestLevel >= static_cast<int>(mountChestRarityByLevelStructs.size())) return rolled;
    const auto& entries = mountChestRarityByLevelStructs[chestLevel].mountChestRarityStructs;
    int sum = 0;
    for (const MountChestRarityStruct& entry : entries) sum += Weight(entry.rarityPercent);
    if (sum < 1) return rolled;
    for (int draw = 0; draw < count; ++draw) {
        // With weights 6000 and 4000, a random 0.75 lands on 7500, past the first total and below
        // the second, 10000. A random 1 lands on 10000, which no entry covers, so the rarity stays
        // Base.
        const int landed = FloorToInt(random() * static_cast<float>(sum));
        Rarity rarity = Rarity::Base;
        for (int total = 0; const MountChestRarityStruct& entry : entries) {
            total += Weight(entry.rarityPercent);
            if (landed < total) {
                rarity = entry.rarity;
                break;
            }
        }
        std::vector<int> pool;
        for (const int id : mountDataSOs) {
            if (id >= 0 && id < static_cast<int>(mounts.size()) && mounts[id].mountRarity == rarity) pool.push_back(id);
        }
        // The draw is used up without a mount, so the result can be shorter than count.
        if (pool.empty()) continue;
        const int size = static_cast<int>(pool.size());
        // With three mounts a random 1 gives index 3, which is brought back to 2.
        rolled.push_back(pool[std::min(static_cast<int>(random() * static_cast<float>(size)), size - 1)]);
    }
    return rolled;
}

std::vector<int> OpenChest(const MountChestDataSO& chest, const std::vector<MountDataSO>& mounts, MountSystemSave& save,
                           int keys, int chestLevel, const std::function<float()>& random) {
    if (keys < 1) return {};
    std::vector<int> drawn = chest.Roll(mounts, keys, chestLevel, random);
    GrantChestCards(save, drawn);
    return drawn;
}

void GrantChestCards(MountSystemSave& save, const std::vector<int>& drawn) {
    for (const int id : drawn) save.SetMountCardCount(id, save.GetMountCardCount(id) + 1);
}

}  // namespace qs
