/*
 * Wires the mine screen's shop and fund buttons and keeps their exclamation marks and the fund bar
 * up to date. `Bind` stores the view, subscribes to the events and then paints everything once.
 * The handlers keep no running tally: they ask the managers afresh, so repeated or out-of-order
 * events do no harm. Opening the fund panel also hooks its close button, which leads back to the
 * mine grid.
 */
#include "game/mine/mine_side_buttons.h"

#include "game/ads/ad_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/mine/mine_grid_manager.h"
#include "game/mine/mine_offers_manager.h"
#include "game/shop/funds/funds_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

int RemainingPickaxeAdverts() {
    const auto ads = AdManager::Instance();
    return ads ? ads->GetRemainingAdCount(RewardedAdType::PickaxeClaim) : 0;
}

int ClaimableMineFundRewards() {
    const auto funds = FundsManager::Instance();
    return funds && funds->IsInitialized() ? funds->GetClaimableRewardCountOfAFundType(FundType::Mine, false) : 0;
}

}  // namespace

void MiningPanelGuidanceButtons::Bind(const MineSideButtonsView& view) {
    view_ = view;
    view_.shopButton->onClickBound.Add(this, &MiningPanelGuidanceButtons::OnClickMiningShopPanelButton);
    view_.fundButton->onClickBound.Add(this, &MiningPanelGuidanceButtons::OnClickFundPanelButton);
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(
        this, &MiningPanelGuidanceButtons::HandleShopButtonExclamationMark);
    TheEvents<AppEvents>().OnRewardedAdWatched.Add(this, &MiningPanelGuidanceButtons::HandleShopButtonExclamationMark);
    TheEvents<QuestEvents>().OnFundRewardClaimed.Add(this,
                                                     &MiningPanelGuidanceButtons::HandleFundButtonExclamationFund);
    HandleShopButtonExclamationMark();
    HandleFundButtonExclamationFund();
    SetSliced();
}

void MiningPanelGuidanceButtons::SetSliced() {
    fundSliderProgressCount = FundProgress(MineGridManager::Instance()->runtime.BaseStreamRow());
    // The percentage is worked out even without a bar, but the check for a full bar below is then
    // skipped.
    if (!view_.fundBar) return;
    view_.fundBar->SetCount(fundSliderProgressCount, 100);
    if (fundSliderProgressCount >= 100) HandleFundButtonExclamationFund();
}

void MiningPanelGuidanceButtons::HandleShopButtonExclamationMark() {
    if (!view_.shopButtonExclamationMark) return;
    const auto offers = MineOffersManager::Instance();
    const bool free = offers && offers->GetFreePickaxeQuota() > 0;
    view_.shopButtonExclamationMark->ToggleExlamation(free || RemainingPickaxeAdverts() > 0);
}

void MiningPanelGuidanceButtons::HandleFundButtonExclamationFund() {
    const auto funds = FundsManager::Instance();
    // While the funds are not ready the mark keeps its last state instead of being switched off; a
    // later event or a full bar brings it up to date.
    if (!view_.fundExclamationMark || !funds || !funds->IsInitialized()) return;
    view_.fundExclamationMark->ToggleExlamation(ClaimableMineFundRewards() > 0);
}

bool MiningPanelGuidanceButtons::AreAnyActionAvailable() const {
    const auto offers = MineOffersManager::Instance();
    return (offers && offers->GetFreePickaxeQuota() > 0) || RemainingPickaxeAdverts() > 0 ||
           ClaimableMineFundRewards() > 0 || Balance(CurrencyType::Pickaxe) > 0;
}

void MiningPanelGuidanceButtons::OnClickMiningShopPanelButton() {
    if (const auto offers = MineOffersManager::Instance()) offers->OpenPanel();
}

void MiningPanelGuidanceButtons::OnClickFundPanelButton() {
    FundsManager& funds = *FundsManager::Instance();
    funds.OpenPanel();
    funds.OpenFund(FundType::Mine, 0);
    // The close button belongs to the shared funds panel, so this handler is meant for one visit:
    // `GoBackToMineGrid` takes it off again. Left on, it would open the mine after the panel had
    // been visited from elsewhere.
    if (funds.closeButton) funds.closeButton->onClick.Add(this, &MiningPanelGuidanceButtons::GoBackToMineGrid);
}

void MiningPanelGuidanceButtons::GoBackToMineGrid() {
    MineGridManager::Instance()->OpenPanel();
    if (const auto funds = FundsManager::Instance(); funds && funds->closeButton)
        funds->closeButton->onClick.Remove(this, &MiningPanelGuidanceButtons::GoBackToMineGrid);
}

}  // namespace qs
