/*
 * Loads the pack tables and builds the keys under which claims are counted. A key is the
 * occurrence's prefix plus the pack index and the counter's kind, so changing either format would
 * lose touch with counters already stored.
 */
#include "game/events/growth/growth_pack_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "game/core/asset_kinds.h"

namespace qs {

constexpr std::string_view GrowthPacksPath = "data/growth_packs.json";
const AssetKind AssetKinds[] = {AssetKind::List<GrowthPackConfig>(GrowthPacksPath)};

// The span copies nothing; it views the loaded list.
std::span<const GrowthPackConfig> AllGrowthPacks() { return LoadAsset<std::vector<GrowthPackConfig>>(GrowthPacksPath); }

void GrowthPackConfig::AutoNamePacks(const std::string& baseName) { EventPacks::AutoNamePacks(Packs, baseName); }

void GrowthPackConfig::CopyRewardsFromFirstPack() { EventPacks::CopyRewardsFromFirstPack(Packs); }

namespace GrowthPacks {

std::string ClaimKeyPrefix(const GrowthEventConfig* config, int weekIndex) {
    // A null config gives 0 for id and type, as in "growth_pack_claim_0_0_12". The cast makes
    // large ids negative: 4294967295 is written as -1.
    const auto id = static_cast<std::int32_t>(config ? config->StableId() : 0);
    const int type = config ? static_cast<int>(config->EventType) : 0;
    return fmt::format("growth_pack_claim_{}_{}_{}", id, type, weekIndex);
}

std::string ClaimKey(const std::string& prefix, int packIndex, bool isFree) {
    return fmt::format("{}_{}_{}", prefix, packIndex, isFree ? "free" : "reward");
}

}  // namespace GrowthPacks
}  // namespace qs
