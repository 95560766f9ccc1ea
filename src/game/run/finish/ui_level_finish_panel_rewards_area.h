#pragma once

#include <vector>

#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"

namespace qs {

class InventoryItemBox;

/// Lists what the level collected, one box for each currency.
class UILevelFinishPanelRewardsArea : public MonoSingleton<UILevelFinishPanelRewardsArea> {
public:
    using Amounts = std::vector<std::pair<CurrencyType, int>>;

    /// A row.
    Ref<Node> rewardsContainer;
    /// Shown in place of the boxes when there are none.
    Ref<Node> emptyNote;

    void Init();
    void Initialize(Amounts amounts);
    void DisplayRewards();
    /// Shows the doubled amounts.
    void ReInitAfterMultiplication();
    /// Shows what the prestige card adds.
    void ReInitAfterRaidCardBonus();

private:
    void HandleOnSuccessPanelOpened();
    Task CreateRewardItems();
    void CreateRewardItem(CurrencyType currency, int amount);

    Amounts collectedCurrencies_;
    std::vector<Ref<InventoryItemBox>> inventoryItemBoxes_;
    Routine display_;
};

}  // namespace qs
