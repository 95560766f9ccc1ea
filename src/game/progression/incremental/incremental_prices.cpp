/*
 * Builds a price table by adding a step that itself grows at each level, with sums that saturate
 * instead of overflowing.
 */
#include "game/progression/incremental/incremental_prices.h"

#include "engine/base/math.h"

namespace qs {

std::vector<int> MakeIncrementalPrices(const IncrementalPricing& pricing) {
    constexpr int LevelsWithoutEraFactor = 3;
    std::vector<int> prices;
    int base = pricing.startValue;
    int step = pricing.incrementStartValue;
    // With start 10, step 5, growth 2 and an era factor of 2, the others being 1, the prices run
    // 10, 15, 22, then 31 doubled to 62.
    for (int level = 0; level < IncrementalLevelCount; ++level) {
        const float era = level < LevelsWithoutEraFactor ? 1 : pricing.eraFactor;
        prices.push_back(SaturateToInt(era * (pricing.discountFactor * (pricing.buttonFactor * base))));
        base = SaturatingAdd(base, step);
        step = SaturatingAdd(step, pricing.incrementPerLevelValue);
    }
    return prices;
}

}  // namespace qs
