/*
 * Runs the ticket shop and the Event/Shop switch. Opening the shop fills its rows from the offers;
 * while it is open, a currency change rechecks only the buy buttons. A purchase goes through
 * TryBuy, which repeats the checks, takes the price, hands over the grant and reports it. The
 * switch closes one side before it opens the other, and refreshes the badge and ticket count
 * through its own listeners.
 */
#include "game/events/growth/growth_shop_manager.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/util/feature_gate.h"
#include "game/events/growth/growth_panel_tools.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/events/growth/growth_shop_grants.h"
#include "game/events/growth/growth_timed_panel_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {

using namespace GrowthUi;

// The ticket shop

std::string GrowthShopManager::ItemName(const GrowthShopItemStruct& offer) { return GrantedItemName(offer); }

bool GrowthShopManager::IsUnlocked(const GrowthShopItemStruct& offer) {
    const std::optional<FeatureType> gate = offer.GetFeatureType();
    // An offer without a gate is open from the start.
    return !gate || Extentions::IsFeatureUnlocked(*gate);
}

bool GrowthShopManager::CanAfford(const GrowthShopItemStruct& offer) {
    // Tested before the currency manager is looked up, so a free offer is affordable even without
    // one.
    if (offer.priceAmount <= 0) return true;
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    return currencies && currencies->GetCurrencyCount(offer.priceCurrencyType) >= offer.priceAmount;
}

bool GrowthShopManager::CanGrant(const GrowthShopItemStruct& offer) {
    // An amount below 1 is refused first, whatever the item is.
    return offer.GrantedAmount() >= 1 && Grants::CanGive(GrantedItemOf(offer));
}

void GrowthShopManager::OpenPanel() {
    if (_isPanelOpen) return;
    _isPanelOpen = true;
    view_.shopRoot->SetActive(true);
    view_.shop->ScrollToTop();
    ShowCurrencies({CurrencyType::GrowthEventTicket});
    // Removed before it is added, so the listener is there once at most.
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Remove(this, &GrowthShopManager::RefreshAffordability);
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, &GrowthShopManager::RefreshAffordability);
    Rebuild();
}

void GrowthShopManager::ClosePanel() {
    if (!_isPanelOpen) return;
    _isPanelOpen = false;
    // A closed shop does not follow currency changes; Rebuild catches up at the next opening.
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Remove(this, &GrowthShopManager::RefreshAffordability);
    view_.shopRoot->SetActive(false);
}

void GrowthShopManager::Rebuild() {
    const auto& offers = AllGrowthShopItems();
    // Rows are reused and only the lacking ones are built: with 2 rows and 5 offers, rows 2 to 4
    // are added. Each button keeps its index by value, so row i sells offer i.
    while (Count(rows_) < Count(offers)) {
        const int index = Count(rows_);
        rows_.push_back(BuildGrowthShopRowView(*view_.shop->content));
        rows_.back().buyButton->onClickBound.Add(this, [this, index] { TryBuy(index); });
    }
    for (int i = 0; i < Count(rows_); ++i) {
        const GrowthShopRowView& row = rows_[i];
        // Rows beyond the last offer are hidden, not destroyed.
        row.node->SetActive(i < Count(offers));
        if (i >= Count(offers)) continue;
        const GrowthShopItemStruct& offer = offers[i];
        row.nameText->SetText(ItemName(offer));
        row.amountText->SetText(fmt::format("x{}", offer.GrantedAmount()));
        row.buyButton->SetText(GrowthShop::PriceText(offer));
        // A reused row still holds the box of the last Rebuild, and a second one would be added to
        // it.
        row.boxParent->DestroyChildren();
        // A copy for display: clearing its amount below does not touch what TryBuy grants.
        GrantedItem shown = GrantedItemOf(offer);
        const char* cards = CardRowName(offer);
        // The row tells the amount of cards beside their box.
        if (cards) shown.amount = 0;
        // The row takes the card name only if a box was really shown.
        if (Grants::Show(*row.boxParent, shown, nullptr, {.itemSize = 120, .offer = true}) && cards)
            row.node->name = cards;
        // An offer whose mount, pet or gear the tables lack shows no box.
        const bool unlocked = IsUnlocked(offer);
        row.lockGo->SetActive(!unlocked);
        // The cover's text takes their place.
        row.nameText->node().SetActive(unlocked);
        row.amountText->node().SetActive(unlocked);
        row.buyButton->node().SetActive(unlocked);
        if (!unlocked) {
            // The gate can be dereferenced because an offer without one counts as unlocked and
            // does not get here. If the config has no entry, era 0 gives an empty text.
            const FeaureUnlockData* unlock = Config().FindFeatureUnlock(*offer.GetFeatureType());
            row.lockText->SetText(GrowthShop::UnlockText(unlock ? unlock->unlockedEraIndex : 0,
                                                         ChapterManager::GetEraCountPerTimeline()));
        }
    }
    FitGrowthShopRows(*view_.shop);
    // The rows' buttons have only their text and visibility so far; this sets whether they can be
    // pressed and look affordable.
    RefreshAffordability();
}

void GrowthShopManager::RefreshAffordability() {
    const auto& offers = AllGrowthShopItems();
    // Both bounds are needed, since hidden rows can outnumber the offers.
    for (int i = 0; i < Count(rows_) && i < Count(offers); ++i) {
        const bool can = IsUnlocked(offers[i]) && CanAfford(offers[i]) && CanGrant(offers[i]);
        // An unlocked offer stays clickable even when the player cannot pay, so that TryBuy can
        // say why it refuses.
        rows_[i].buyButton->interactable = IsUnlocked(offers[i]);
        rows_[i].buyButton->SetAffordable(can);
    }
}

void GrowthShopManager::TryBuy(int index) {
    const auto& offers = AllGrowthShopItems();
    if (index < 0 || index >= Count(offers)) return;
    const GrowthShopItemStruct& offer = offers[index];
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    // Tested again here, so the purchase does not rest on the button's state.
    if (!currencies || !IsUnlocked(offer)) return;
    if (!CanAfford(offer)) return Toast("Not enough tickets");
    // An offer that cannot be handed over keeps the price.
    if (!CanGrant(offer)) return Toast("Not available yet");
    // The refusals all come before this line, so no price is taken for an offer that was turned
    // down. A free offer skips the spending altogether.
    if (offer.priceAmount >= 1) currencies->SpendCurrency(offer.priceCurrencyType, offer.priceAmount, PurchaseSource);
    const GrantedItem granted = GrantedItemOf(offer);
    Grants::Give(granted, PurchaseSource);
    // The grant is already made, so without a rewards panel only the display is lost.
    if (const Ref<RewardsPanel> rewards = RewardsPanel::Instance()) rewards->DisplayReward(granted);
    Analytics::Event("growth_shop_purchased", AnalyticsLevel(),
                     {{"item_type", std::string(EnumName(offer.itemCurrencyType))},
                      {"item_name", ItemName(offer)},
                      {"price", offer.priceAmount},
                      {"reward_amount", granted.amount}});
    // Called directly too, because a free offer of cards spends no currency that would notify the
    // listener.
    RefreshAffordability();
}

// The Event/Shop switch

void GrowthEventShopSwitcher::SetOnEnable() {
    // GrowthPanel::Open calls this each time, so the page starts on the Event tab even if it was
    // closed on the shop.
    currentPanelType = GrowthEventShopPanelType::Event;
    view_.eventButton->SetColor(Theme::Gold);
    view_.shopButton->SetColor(Theme::Navy);
    SetButtonsParentActive(true);
    for (Event<>* event :
         {&TheEvents<QuestEvents>().OnGrowthRewardClaimed, &TheEvents<QuestEvents>().OnGrowthProgressUpdated,
          &TheEvents<CurrencyEvents>().OnCurrencyCountChanged}) {
        // Reopening the page runs this again; without the Remove, each opening would add another
        // refresh per event.
        event->Remove(this, &GrowthEventShopSwitcher::RefreshExclamations);
        event->Add(this, &GrowthEventShopSwitcher::RefreshExclamations);
    }
    RefreshExclamations();
}

void GrowthEventShopSwitcher::SwitchPanel(GrowthEventShopPanelType type) {
    currentPanelType = type;
    const bool isShop = type == GrowthEventShopPanelType::Shop;
    view_.eventButton->SetColor(isShop ? Theme::Navy : Theme::Gold);
    view_.shopButton->SetColor(isShop ? Theme::Gold : Theme::Navy);
    const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance();
    const Ref<GrowthShopManager> shop = GrowthShopManager::Instance();
    // The side being left is closed first, so the two are not open together. Either manager may be
    // absent, and the tab colours change all the same.
    if (isShop) {
        if (list) list->ClosePanel();
        if (shop) shop->OpenPanel();
    } else {
        if (shop) shop->ClosePanel();
        if (list) list->OpenPanel();
    }
    RefreshExclamations();
}

void GrowthEventShopSwitcher::RefreshExclamations() {
    const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance();
    // The badge sits on the Event button and is refreshed on both tabs, so a claim shows while the
    // player is in the shop.
    view_.eventExclamation->ToggleExlamation(root && root->HasAnyAction());
    const auto currencies = CurrencyManager::Instance();
    // Without a currency manager the count reads 0.
    view_.ticketText->SetText(
        SpriteTag(TextSprite::GrowthEventTicket) +
        std::to_string(currencies ? currencies->GetCurrencyCount(CurrencyType::GrowthEventTicket) : 0));
}

}  // namespace qs
