#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/shop/funds/fund_rules.h"
#include "game/shop/funds/funds_layout.h"
#include "game/ui/currency/currency_bar_state.h"

namespace qs {

class FundNumberTabButton;
class FundTypeTabButton;
class RewardsRow;

/// The funds: what each has given, the claimable counts behind their badges, and the page that shows one of them.
/// The page is built when it first opens.
class FundsManager : public MonoSingleton<FundsManager> {
public:
    /// None until the page is built; other screens add the way back to them to it.
    Ref<Button> closeButton;
    /// The number strip is to be sized anew once, as the shown type changed.
    bool arrangeNumberTabs = false;

    void Init();
    bool IsInitialized() const { return isInitialized_; }

    void OpenPanel();
    /// Shows the first fund of that type and number, if there is one.
    void OpenFund(FundType fundType, int fundNumber);
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen; }

    /// Claims every cell that can be claimed, free and paid, in one go.
    void ClaimAllClaimable();
    /// Takes the shown fund's paid track.
    void ActivateFund();

    /// The value of the activity that opens the rows of that type's funds.
    int GetFundLevel(FundType type) const;
    /// The stored record of any fund, without showing it.
    FundSaveData GetSaveData(const FundData& fund) const;
    int GetClaimableRewardCountInAFund(const FundData& fund, bool includeNonPurchasedRewards) const;
    /// Over every fund of the type, whatever the era.
    int GetClaimableRewardCountOfAFundType(FundType type, bool includeNonPurchasedRewards) const;
    /// Over the funds that the era has opened, paid cells only once taken.
    int GetAllClaimableRewardsCount() const;
    /// Claimable cells on the page.
    /// Nothing in the game asks yet.
    int GetClaimableRewardCount() const;
    bool IsFundPurchased() const { return saveData.isFundPurchased; }
    /// None while no fund is shown.
    const FundData* CurrentFund() const;

    /// Rebuilds both tab strips and their badges.
    void HandleTabButtons();
    void ArrangeTypeTabs();
    void SetFundNumberTabsContainer(int activeButtonCount);
    bool HasPreviousFundCompleted(const FundData* fund) const;

    const FundsView* View() const { return view_ ? &*view_ : nullptr; }
    const std::vector<Ref<RewardsRow>>& Rows() const { return rows_; }

private:
    void BuildPanel();
    void ActivateFundPage();
    void PopulateRewardsRow();
    void LoadData();
    void SaveData();
    void SetLevel();
    void ShowTotalPaidRewards();
    bool IsRaceScoped(const FundData& fund) const;

    bool isInitialized_ = false;
    bool isPanelOpen = false;
    /// The shown fund, by its place in the table.
    std::optional<int> currentFund_;
    FundSaveData saveData;
    /// What the currency bar showed before the page opened.
    std::optional<CurrencyBarState> previousCurrencyTypes;
    int activeTabIndex = 0;

    std::optional<FundsView> view_;
    BasicPool<RewardsRow> rewardsRowPool;
    BasicPool<FundTypeTabButton> fundTypeTabButtonsPool;
    BasicPool<FundNumberTabButton> fundNumberTabButtonsPool;
    /// Row i of the shown track is shown by row i.
    std::vector<Ref<RewardsRow>> rows_;
};

}  // namespace qs
