/*
 * Runs the shop's gem offers: a daily quota of free claims, then rewarded videos, then a countdown
 * to the next day, beside the gem packs. Init loads the quota and Bind attaches the buttons later,
 * so the refresh methods do nothing until a view is set. Free claims and day changes save the
 * quota first and then refresh the buttons. While the shop is open, a tick each second keeps the
 * countdown text current.
 */
#include "game/shop/offers/gem_offers_manager.h"

#include <fmt/format.h>

#include "engine/storage/record.h"
#include "game/ads/ad_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/time/server_day.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/texts.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/panel/shop_layout.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

// Both names are the constant that Init and SaveQuotaData use, so changing it would leave quotas
// already stored unread.
const SavedKey QuotaKey =
    SavedKey::Carried({GemOffersManager::FreeGemQuotaPrefsKey, GemOffersManager::FreeGemQuotaPrefsKey, "",
                       CloudWritePolicy::ExistingOnly});

}  // namespace

// A missing or unreadable record starts as a fresh quota dated today. The check right after it
// covers a stored record from an earlier day, since OnDayChanged reports only changes that happen
// from here on.
void GemOffersManager::Init() {
    gemOfferSettings = Config().gemOfferSettings;
    freeGemQuotaData = TryLoadRecord<FreeGemQuotaData>(FreeGemQuotaPrefsKey)
                           .value_or(FreeGemQuotaData{.lastResetDate = ServerToday()});
    CheckAndResetFreeGemQuota();
    TheEvents<AppEvents>().OnDayChanged.Add(this, &GemOffersManager::CheckAndResetFreeGemQuota);
    TheEvents<CurrencyEvents>().OnShopPanelOpenStateChanged.Add(this, &GemOffersManager::OnShopPanelOpenStateChanged);
}

void GemOffersManager::Bind(const ShopView& view) {
    // Only the address is kept, so the ShopView must outlive this manager's use of it.
    view_ = &view.freeGems;
    view_->freeGemButton->onClickBound.Add(this, &GemOffersManager::ClaimFreeGems);
    view_->rewardedGemButton->onClickBound.Add(this, &GemOffersManager::WatchRewardedForGems);
    view_->freeGemClaimExclamationMark->ToggleExlamation(true);
    for (const PackSize size : {PackSize::Small, PackSize::Medium, PackSize::Large}) {
        const PackView& pack = view.gemPacks[static_cast<int>(size)];
        // The qs:: is needed: inside the class the member GemsOf, which takes only a size, hides
        // the free function with two arguments.
        pack.quantityText->SetText(
            fmt::format("{} {}", SpriteTag(TextSprite::Gems), qs::GemsOf(gemOfferSettings, size)));
        pack.button->onClickBound.Add(this, [this, size] { GivePack(size); });
    }
    // Init may have reset the quota before there was a view, so the buttons get their first real
    // state here.
    HandleButtons();
}

// Does nothing on the same server day, so it can be called at any time without refilling a used
// quota.
void GemOffersManager::CheckAndResetFreeGemQuota() {
    if (!freeGemQuotaData.ResetIfNewDay(ServerToday())) return;
    SaveQuotaData();
    HandleButtons();
}

// Shows one of three things by the offer: the free button, the video button or the countdown.
// Without an ad manager the remaining videos count as 0. The time text is refreshed in each case,
// so it is current when the countdown appears.
void GemOffersManager::HandleButtons() {
    if (!view_) return;
    const auto ads = AdManager::Instance();
    const FreeClaimButton offer =
        FreeClaimButtonFor(freeGemQuotaData.quota, ads ? ads->GetRemainingAdCount(RewardedAdType::GemClaim) : 0);
    view_->freeGemButton->node().SetActive(offer == FreeClaimButton::Free);
    view_->rewardedGemButton->node().SetActive(offer == FreeClaimButton::Advert);
    view_->remainingTimeUntilRefreshTextBackground->SetActive(offer == FreeClaimButton::Countdown);
    UpdateRemainingTimeText();
}

// The quota is lowered and saved before the gems are given, so an interruption in between cannot
// leave the claim open for a second time. With a quota of 1, the first tap saves 0 and pays
// FreeGemAmount; a second tap only refreshes the buttons.
void GemOffersManager::ClaimFreeGems() {
    if (!CanClaimFreeGem()) return HandleButtons();
    --freeGemQuotaData.quota;
    SaveQuotaData();
    GiveGems(FreeGemAmount, "free_gem_claim");
}

// Uses up a claim without paying gems or opening the rewards panel; the caller handles the reward.
void GemOffersManager::RegisterFreeGemClaim() {
    if (!CanClaimFreeGem()) return;
    --freeGemQuotaData.quota;
    SaveQuotaData();
    HandleButtons();
}

void GemOffersManager::WatchRewardedForGems() {
    AdManager::Instance()->ShowRewarded({this, &GemOffersManager::ClaimFreeGemsWithRewarded}, {},
                                        RewardedAdType::GemClaim);
}

// Leaves the free quota alone; these claims are limited by the ad count that HandleButtons reads.
void GemOffersManager::ClaimFreeGemsWithRewarded() { GiveGems(FreeGemAmount, "rewarded_gem_claim"); }

void GemOffersManager::GivePack(PackSize size) {
    const int gems = qs::GemsOf(gemOfferSettings, size);
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Gems, gems, GemPackSource(size));
    RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(CurrencyType::Gems, gems));
}

// The buttons are refreshed last because the caller's quota or ad count may have just run out.
void GemOffersManager::GiveGems(int amount, const std::string& source) {
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Gems, amount, source);
    RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(CurrencyType::Gems, amount));
    HandleButtons();
}

void GemOffersManager::OnShopPanelOpenStateChanged(bool isOpen) {
    AppEvents& events = TheEvents<AppEvents>();
    // Removed on both opening and closing, so a repeated open event cannot leave two tick
    // handlers, and a closed shop has none.
    events.OnSecondsTick.Remove(this, &GemOffersManager::UpdateRemainingTimeText);
    if (isOpen) {
        events.OnSecondsTick.Add(this, &GemOffersManager::UpdateRemainingTimeText);
        HandleButtons();
    }
}

void GemOffersManager::UpdateRemainingTimeText() {
    if (view_)
        view_->remainingTimeUntilRefreshText->SetText(
            Extentions::ToStringTime(TimeManager::GetRemainingSeconsToLocalMidnight()));
}

void GemOffersManager::SaveQuotaData() const { SaveRecord(FreeGemQuotaPrefsKey, freeGemQuotaData); }

}  // namespace qs
