/*
 * Runs the pickaxe popup: it builds the view on first opening, keeps the daily free quota in
 * storage and hands out what the buttons give. Init has to run first, as it loads the settings and
 * the quota that the rest reads. Free, advert and gem claims all end in GrantPickaxes, which gives
 * the items, updates the tool UI and shows the reward. The claim buttons are chosen anew after a
 * free or advert claim, on a new day and on opening. While the popup is open, a tick each second
 * rewrites the countdown and the currency bar shows gems.
 */
#include "game/mine/mine_offers_manager.h"

#include "engine/storage/record.h"
#include "game/ads/ad_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/time/server_day.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/texts.h"
#include "game/mine/mine_tool_drag_controller.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

/// What the rewards popup and the bundle show of a tool, looked up at the time, as rows are kept only by place; none
/// where the reward items lack one.
const InventoryItem* ItemOf(CurrencyType tool) { return CurrencyManager::GetInventoryItemByCurrencyType(tool); }

}  // namespace

void MineOffersManager::Init() {
    mineOfferSettings = Config().mineOfferSettings;
    // When no record loads, the quota starts full by its default and is stamped with today's
    // server date.
    freePickaxeQuotaData = TryLoadRecord<FreePickaxeQuota>(FreePickaxeQuota::Key)
                               .value_or(FreePickaxeQuota{{.lastResetDate = ServerToday()}});
    // The day may have changed while the game was not running, so this checks once before relying
    // on the day event.
    CheckAndResetFreePickaxeQuota();
    TheEvents<AppEvents>().OnDayChanged.Add(this, &MineOffersManager::CheckAndResetFreePickaxeQuota);
}

void MineOffersManager::SaveQuota() const { SaveRecord(FreePickaxeQuota::Key, freePickaxeQuotaData); }

// On the same day this neither saves nor touches the buttons. It may run before the popup exists,
// since HandleFreeClaimButtons returns when there is no view.
void MineOffersManager::CheckAndResetFreePickaxeQuota() {
    if (!freePickaxeQuotaData.ResetIfNewDay(ServerToday())) return;
    SaveQuota();
    HandleFreeClaimButtons();
}

int MineOffersManager::GetFreePickaxeQuota() const {
    return TryLoadRecord<FreePickaxeQuota>(FreePickaxeQuota::Key).value_or(FreePickaxeQuota{}).quota;
}

// Counts down straight in the stored record. A quota at zero or below is left as it is, so it
// cannot go negative here.
void MineOffersManager::RegisterFreePickaxeClaim() {
    auto stored = TryLoadRecord<FreePickaxeQuota>(FreePickaxeQuota::Key).value_or(FreePickaxeQuota{});
    if (stored.quota <= 0) return;
    --stored.quota;
    SaveRecord(FreePickaxeQuota::Key, stored);
}

// Runs once, from the first OpenPanel. The prices and amounts are written here and not refreshed
// on later openings.
void MineOffersManager::Build() {
    view_ = BuildMineOffersView(*UIManager::Instance()->popupPanel);
    view_->popup.close->onClickBound.Add(this, &MineOffersManager::ClosePanel);
    view_->freePickaxeButton->onClickBound.Add(this, &MineOffersManager::ClaimFreePickaxes);
    view_->rewardedGemButton->onClickBound.Add(this, &MineOffersManager::WatchRewardedForPickaxes);
    view_->bundleButton->onClickBound.Add(this, &MineOffersManager::TryPurchaseSuperMineBundle);
    view_->freePickaxeClaimExclamationMark->ToggleExlamation(true);
    // The enum value is the index into packs, so the order in which the layout fills that array
    // has to match the enum.
    for (const auto type : {PickaxeOfferType::SmallPack, PickaxeOfferType::MediumPack, PickaxeOfferType::LargePack}) {
        const PickaxePack pack = PackOf(mineOfferSettings, type);
        view_->packs[static_cast<int>(type)]->Init(pack.pickaxes, pack.gemCost);
    }
    const MineOfferSettings& s = mineOfferSettings;
    view_->bundleItemBoxes[0]->Setup(ItemOf(CurrencyType::Pickaxe), static_cast<float>(s.superMineBundlePickaxeCount));
    view_->bundleItemBoxes[1]->Setup(ItemOf(CurrencyType::Drill), static_cast<float>(s.superMineBundleDrillCount));
    view_->bundleItemBoxes[2]->Setup(ItemOf(CurrencyType::Dynamite),
                                     static_cast<float>(s.superMineBundleDynamiteCount));
}

// At most one of the three controls that share the claim place is active afterwards. A missing ad
// manager counts as zero adverts left.
void MineOffersManager::HandleFreeClaimButtons() {
    if (!view_) return;
    const auto ads = AdManager::Instance();
    const int adverts = ads ? ads->GetRemainingAdCount(RewardedAdType::PickaxeClaim) : 0;
    const FreeClaimButton shown = FreeClaimButtonFor(freePickaxeQuotaData.quota, adverts);
    view_->freePickaxeButton->node().SetActive(shown == FreeClaimButton::Free);
    view_->rewardedGemButton->node().SetActive(shown == FreeClaimButton::Advert);
    view_->remainingTimeUntilRefreshTextBackground->SetActive(shown == FreeClaimButton::Countdown);
}

// The items are given first, so the tool UI and the reward popup both run with the pickaxes
// already granted.
void MineOffersManager::GrantPickaxes(int count, const char* source) const {
    const GrantedItem pickaxes = GrantedItem::Of(CurrencyType::Pickaxe, count);
    Grants::Give(pickaxes, source);
    MineToolDragController::Instance()->HandleUI();
    RewardsPanel::Instance()->DisplayReward(pickaxes);
}

void MineOffersManager::ClaimFreePickaxes() {
    --freePickaxeQuotaData.quota;
    // Saved before the grant: if the game stops in between, the claim is spent rather than free to
    // be taken twice.
    SaveQuota();
    GrantPickaxes(FreePickaxeQuota::Pickaxes, "free_pickaxe_claim");
    HandleFreeClaimButtons();
}

// Grants nothing itself; the pickaxes come from the callback handed to the advert. Without an ad
// manager the tap does nothing.
void MineOffersManager::WatchRewardedForPickaxes() {
    if (const auto ads = AdManager::Instance())
        ads->ShowRewarded({this, &MineOffersManager::ClaimFreePickaxesWithRewarded}, {}, RewardedAdType::PickaxeClaim);
}

// Leaves the daily quota alone. The buttons are chosen again because the number of adverts left
// may have changed.
void MineOffersManager::ClaimFreePickaxesWithRewarded() {
    GrantPickaxes(FreePickaxeQuota::Pickaxes, "rewarded_pickaxe_claim");
    HandleFreeClaimButtons();
}

// The price comes from the settings, not from the label. With a cost of 50, a balance of 49 queues
// the gem offers and leaves without granting or spending, while a balance of 50 goes through.
void MineOffersManager::PurchasePack(PickaxeOfferType type) {
    const PickaxePack pack = PackOf(mineOfferSettings, type);
    if (Balance(CurrencyType::Gems) < pack.gemCost) {
        PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::GemTopUpOffers);
        return;
    }
    GrantPickaxes(pack.pickaxes, pack.source);
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Gems, pack.gemCost, pack.source);
    Analytics::Event("pickaxe_pack_purchased", AnalyticsLevel(), {{"pack_size", std::string(pack.size)}});
}

void MineOffersManager::TryPurchaseSuperMineBundle() {
    const MineOfferSettings& s = mineOfferSettings;
    const std::vector<GrantedItem> bundle{GrantedItem::Of(CurrencyType::Pickaxe, s.superMineBundlePickaxeCount),
                                          GrantedItem::Of(CurrencyType::Dynamite, s.superMineBundleDynamiteCount),
                                          GrantedItem::Of(CurrencyType::Drill, s.superMineBundleDrillCount)};
    for (const GrantedItem& item : bundle) Grants::Give(item, "super_mine_bundle");
    MineToolDragController::Instance()->HandleUI();
    RewardsPanel::Instance()->DisplayRewards(bundle);
}

void MineOffersManager::OpenPanel() {
    if (!view_) Build();
    // The buttons and the countdown are brought up to date before the popup shows, so it does not
    // open with old contents and wait for the next tick.
    HandleFreeClaimButtons();
    WriteCountdown();
    view_->popup.Show();
    isPanelOpen_ = true;
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &MineOffersManager::WriteCountdown);
    UICollectable& bar = *UICollectable::Instance();
    // The state has to be taken before SetCurrencyLabels changes the bar, as ClosePanel puts this
    // state back.
    previousCurrencies_ = bar.GetState();
    bar.SetCurrencyLabels({CurrencyType::Gems}, LayoutAxisType::Vertical);
}

void MineOffersManager::ClosePanel() {
    if (!view_) return;
    view_->popup.Hide();
    isPanelOpen_ = false;
    // An empty saved state is not restored, so the bar then keeps the labels it has.
    if (!previousCurrencies_.currencies.empty()) UICollectable::Instance()->Restore(previousCurrencies_);
    // Pairs with the Add in OpenPanel, so that the countdown is not rewritten while the popup is
    // closed.
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &MineOffersManager::WriteCountdown);
}

// Writes the text whichever claim control is showing, so the time is already current when the
// countdown appears.
void MineOffersManager::WriteCountdown() {
    if (view_)
        view_->remainingTimeUntilRefreshText->SetText(
            Extentions::ToStringTime(TimeManager::GetRemainingSeconsToLocalMidnight()));
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"FreePickaxeQuotaData", FreePickaxeQuota::Key, "", CloudWritePolicy::ExistingOnly}),
};

}  // namespace
}  // namespace qs
