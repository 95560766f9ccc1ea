/*
 * Spends the bought levels on each tier's cost in turn: 7 levels against {3, 5} give tier 1,
 * progress 4.
 */
#include "game/progression/prestige/market_tier.h"

namespace qs {

MarketTier CalculateMarketTier(int levelsBought, std::span<const int> levelsPerTier) {
    MarketTier market{.progress = levelsBought};
    for (const int needed : levelsPerTier) {
        if (market.progress < needed) break;
        market.progress -= needed;
        ++market.tier;
    }
    return market;
}

}  // namespace qs
