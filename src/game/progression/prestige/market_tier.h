#pragma once

#include <span>

namespace qs {

/// How far the prestige upgrades bought so far have raised the market.
struct MarketTier {
    int tier = 0;
    /// Levels gathered towards the next tier.
    int progress = 0;

    bool operator==(const MarketTier&) const = default;
};

/// Entry t of `levelsPerTier` leads from tier t to the next; the tier stops at the table's length.
MarketTier CalculateMarketTier(int levelsBought, std::span<const int> levelsPerTier);

}  // namespace qs
