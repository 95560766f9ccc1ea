/*
 * Drives one diamond offer button, which is either free for a video with a waiting period or
 * priced in diamonds and paying money. HandleAffordability is the central refresh: balance, ad and
 * day events, the countdown's end and finished claims all lead to it, and it sets text,
 * tappability and badge. The ready time is kept in the prefs, so the wait survives a restart.
 * isFreeButton, price and the bound controls must be set before Init, which subscribes by them.
 */
#include "game/shop/offers/shop_diamond_offer_button.h"

#include <charconv>

#include "engine/async/wait.h"
#include "engine/storage/prefs.h"
#include "game/ads/ad_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/texts.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/panel/shop_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

std::int64_t Now() { return TimeManager::GetCurrentServerUnixSeconds(); }

/// An unreadable time counts as none, so the free claim is ready.
std::int64_t ReadTime(const std::string& text) {
    // The whole text must be a number: "123abc" stops early and gives 0, as do an empty text and a
    // number too large for 64 bits.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// The free claim shares the gem videos of the day.
bool VideoLeft() {
    const auto ads = AdManager::Instance();
    return ads && ads->CanWatchRewardedAd(RewardedAdType::GemClaim);
}

// The shop's own badge is refreshed after each change to this button's.
void RefreshShopBadges() {
    if (const auto shop = ShopManager::Instance()) shop->HandleExclamation();
}

}  // namespace

void ShopDiamondOfferButton::Init() {
    reactivationTime = ReadTime(Prefs::GetString(ReactivationKey, "0"));
    TheEvents<CurrencyEvents>().OnDiamondsSpent.Add(this, &ShopDiamondOfferButton::HandleAffordability);
    TheEvents<CurrencyEvents>().OnDiamondsAdded.Add(this, &ShopDiamondOfferButton::HandleAffordability);
    // Only a free offer depends on watched videos and the day, through VideoLeft, so a priced one
    // needs just the balance events.
    if (isFreeButton) {
        TheEvents<AppEvents>().OnRewardedAdWatched.Add(this, &ShopDiamondOfferButton::HandleAffordability);
        TheEvents<AppEvents>().OnDayChanged.Add(this, &ShopDiamondOfferButton::HandleAffordability);
    }
    if (_button) _button->onClickBound.Add(this, &ShopDiamondOfferButton::HandleButtonAction);
    HandleAffordability();
}

void ShopDiamondOfferButton::HandleAffordability() {
    if (!_button) return;
    if (isFreeButton) {
        // Ready means tappable even with no video left; then only the badge is dark, and a tap
        // explains why.
        if (Now() >= reactivationTime) {
            _button->SetText("FREE");
            if (rvImage) rvImage->SetActive(true);
            ToggleButton(true);
            if (exclamation) exclamation->ToggleExlamation(VideoLeft());
            return RefreshShopBadges();
        }
        if (rvImage) rvImage->SetActive(false);
        // The refresh can come many times during one wait, so the old countdown is stopped before
        // a new one starts; otherwise several would write the text side by side.
        tickerRoutine.Stop();
        tickerRoutine = StartRoutine(Countdown());
        ToggleButton(false);
    } else {
        if (rvImage) rvImage->SetActive(false);
        _button->SetText(SpriteTag(TextSprite::Diamonds) + " " + std::to_string(price));
        // A balance equal to the price is enough: at a price of 300, 300 diamonds enable the
        // button and 299 do not.
        ToggleButton(Balance(CurrencyType::Diamonds) >= price);
    }
    if (exclamation) exclamation->ToggleExlamation(false);
    RefreshShopBadges();
}

// Uses _button unchecked; HandleAffordability has already returned if there is none.
void ShopDiamondOfferButton::ToggleButton(bool active) {
    _button->interactable = active;
    _button->SetAffordable(active);
}

// Works out the remaining time from the server clock on each pass instead of counting down, so
// late wake-ups do not add up to an error. At zero it calls HandleAffordability, which then takes
// the ready branch and starts no new countdown.
Task ShopDiamondOfferButton::Countdown() {
    while (true) {
        const std::int64_t remaining = reactivationTime - Now();
        if (remaining <= 0) break;
        _button->SetText(Extentions::ToStringTime(remaining));
        co_await Seconds(1);
    }
    HandleAffordability();
}

void ShopDiamondOfferButton::HandleButtonAction() {
    if (isFreeButton) {
        // Checked again on the tap rather than trusting the button's state, as is the balance for
        // a priced offer below.
        if (Now() < reactivationTime) return;
        if (!VideoLeft()) return Toast("No more videos today");
        // The reward and the new waiting period come from Claim in the ad's callback, so merely
        // starting a video costs the player nothing.
        AdManager::Instance()->ShowRewarded({this, [this] { Claim(); }}, {}, RewardedAdType::GemClaim);
        return;
    }
    CurrencyManager& currencies = *CurrencyManager::Instance();
    if (Balance(CurrencyType::Diamonds) < price) return;
    currencies.SpendCurrency(CurrencyType::Diamonds, price, "shop_money_purchase");
    if (diamondAmount > 0) {
        currencies.AddCurrency(CurrencyType::Money, diamondAmount, "shop_money_purchase");
        RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(CurrencyType::Money, diamondAmount));
    }
    HandleAffordability();
}

// The wait runs from the claim, not from midnight: claimed at second 1000, the offer is ready
// again at 1000 + 86400 = 87400. The time is set and saved before the diamonds are added, so a
// refresh through OnDiamondsAdded already sees the offer as waiting, and a restart cannot bring
// the claim back early.
void ShopDiamondOfferButton::Claim() {
    reactivationTime = Now() + FreeClaimPeriodSeconds;
    Prefs::SetString(ReactivationKey, std::to_string(reactivationTime));
    if (diamondAmount > 0) {
        CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, diamondAmount, "shop_free_diamond_claim");
        RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(CurrencyType::Diamonds, diamondAmount));
    }
    HandleAffordability();
}

namespace {

using enum CloudWritePolicy;

// The default "0" is read by ReadTime as 0, a time long past, so a player without a stored value
// can claim at once.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"FreeDiamondClaimReactivationTime", ShopDiamondOfferButton::ReactivationKey, "0", ExistingOnly}),
    // The cloud copy also carries a free money claim's time, which nothing in the game writes: it is declared with
    // its diamond twin.
    SavedKey::Carried({"FreeMoneyClaimReactivationTime", "FreeMoneyClaimReactivationTime", "0", ExistingOnly}),
};

}  // namespace

}  // namespace qs
