#pragma once

#include <string>
#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

class IncrementalButton;
enum class CurrencyType;

/// The cheap upgrades of the pre-run screen, paid with the run's currency and lost at a prestige or with the era.
class IncrementalManager : public MonoSingleton<IncrementalManager> {
public:
    static constexpr int EvolveIndex = 0;
    static constexpr int IncomeIndex = 1;

    /// In the order of the configuration's lists.
    std::vector<Ref<IncrementalButton>> IncrementalButtons;

    void Init();
    void PurchaseIncremental(int incrementalIndex);
    void UpgradeIncremental(int incrementalIndex, int incrementCount);
    /// A progressive upgrade gains its level at every third purchase.
    void UpgradeProgress(int index);

    /// Race coins in a race, else money.
    static CurrencyType GetActiveCurrencyType();
    static std::string GetActiveCurrencySpriteTag();

    /// Does nothing for an index without a button.
    void HandleValueTexts(int incrementalIndex);
    void HandleAffordability();
    void RefreshCurrencyPresentation();
    /// Reads the discount again and rebuilds the prices.
    void SetIncrementalPriceMultiplier();
    void ResetForRaceEra();

private:
    void FillPrices();
    bool HasPrices() const;

    int discountAmount = 0;
};

/// Builds the manager with the evolve and the income card.
void BuildIncrementals();

}  // namespace qs
