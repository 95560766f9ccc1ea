#pragma once

#include <vector>

namespace qs {

/// What shapes the prices of one pre-run upgrade.
struct IncrementalPricing {
    int startValue = 0;
    int incrementStartValue = 0;
    int incrementPerLevelValue = 0;
    float buttonFactor = 1;
    float discountFactor = 1;
    float eraFactor = 1;
};

inline constexpr int IncrementalLevelCount = 250;

/// One price a level, rising quadratically. The first few ignore the era, so that a new era's money buys something.
std::vector<int> MakeIncrementalPrices(const IncrementalPricing& pricing);

}  // namespace qs
