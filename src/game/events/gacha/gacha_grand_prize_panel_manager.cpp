/*
 * Runs the shop where an event week's grand prizes are bought with currency. Init binds a week and
 * picks the prize table, RefreshItems gives each prize a row, and RefreshAffordability sets the
 * stock text and the buy buttons. A click goes through TryPurchase, which checks, spends, grants,
 * lowers the stock and refreshes, in that order. The stock lives in the shared
 * GachaGrandPrizeDataManager, so it is reached through Data(), which binds it to this panel's week
 * first.
 */
#include "game/events/gacha/gacha_grand_prize_panel_manager.h"

#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/core/config/config_row.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/time/time_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_grand_prize_grants.h"
#include "game/events/gacha/gacha_panel_manager.h"
#include "game/events/gacha/gacha_panel_tools.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr Vec2 PrizeCell{200, 300};

}  // namespace

GachaGrandPrizeView BuildGachaGrandPrizeView(Node& layer) {
    const GachaSideView side = BuildGachaSideView(layer, "Grand Prize", Theme::Purple);
    return {.side = side, .prizes = kit::ScrollGrid(*side.body, PrizeCell, 3, Theme::Gap)};
}

GachaGrandPrizePanelManager::GachaGrandPrizePanelManager(const GachaGrandPrizeView& view) : view_(view) {
    view_.side.popup.close->onClickBound.Add(this, &GachaGrandPrizePanelManager::ClosePanel);
}

// Binds before choosing the table, since the choice depends on the bound event's kind. An override
// wins; without one the table comes from the data manager, and when there is no manager the table
// stays empty and no prize row shows.
void GachaGrandPrizePanelManager::Init(ConfigRow<GachaEventConfig> config, int weekIndex,
                                       ConfigRow<GachaGrandPrizeConfig> configOverride) {
    week_.Bind(config, weekIndex, eventConfig);
    const Ref<GachaGrandPrizeDataManager> shared = GachaGrandPrizeDataManager::Instance();
    _grandPrizeConfig =
        configOverride ? configOverride
        : shared       ? shared->GetGrandPrizeConfig(week_.config ? week_.config->EventType : GachaEventType::Default)
                       : ConfigRow<GachaGrandPrizeConfig>();
    view_.side.titleText->SetText("Grand Prize");
    if (week_.config) view_.side.eventImage->sprite = week_.config->Icon;
    HandleOnSecondsTick();
    RefreshItems();
}

// Binds on every call because others may have moved the shared manager to another week; an index
// read without this could hit the wrong stock.
Ref<GachaGrandPrizeDataManager> GachaGrandPrizePanelManager::Data() {
    const Ref<GachaGrandPrizeDataManager> data = GachaGrandPrizeDataManager::Instance();
    if (data) data->Init(week_.config, week_.weekIndex, _grandPrizeConfig);
    return data;
}

std::string GachaGrandPrizePanelManager::NameOf(const GachaGrandPrize& prize) { return GrantedItemName(prize); }

// The empty check stands before the dereference: an energy, gem or key prize without a RewardItem
// has nothing to grant and is refused here.
bool GachaGrandPrizePanelManager::CanGrant(const GachaGrandPrize& prize) {
    const std::optional<GrantedItem> granted = GrantedItemOf(prize);
    return prize.GetItemRewardAmount() >= 1 && granted && Grants::CanGive(*granted);
}

// Stock is tested before price, so a free prize can still be sold out. Without a data manager the
// stock is not tested at all; without a currency manager only prizes priced 0 or less pass.
bool GachaGrandPrizePanelManager::CanPurchase(int index, const GachaGrandPrize* prize) {
    if (!prize) return false;
    const Ref<GachaGrandPrizeDataManager> data = Data();
    if (data && !data->IsPurchaseAvailable(index)) return false;
    if (prize->PriceCount <= 0) return true;
    const auto currencies = CurrencyManager::Instance();
    return currencies && currencies->GetCurrencyCount(prize->PriceCurrencyType) >= prize->PriceCount;
}

void GachaGrandPrizePanelManager::SetupBox(int index, const GachaGrandPrize& prize) {
    Row& row = _items[index];
    const std::optional<GrantedItem> granted = GrantedItemOf(prize);
    Node* kept = row.box.Get();
    // Clearing the reference along with the node keeps the next refresh from handing a destroyed
    // box to Grants::Show.
    if (!granted) {
        if (kept) kept->Destroy();
        row.box = nullptr;
        return;
    }
    row.box = Grants::Show(*row.view.boxParent, *granted, kept, {.itemSize = 120});
}

void GachaGrandPrizePanelManager::RefreshItems() {
    const int prizes = _grandPrizeConfig ? Count(_grandPrizeConfig->gachaGrandPrizes) : 0;
    // Rows are added and never removed. With 5 rows and a table of 3 prizes, rows 3 and 4 are
    // hidden below and come back when a longer table is bound.
    while (Count(_items) < prizes) {
        const int index = Count(_items);
        Row row{.view = BuildGrowthShopRowView(*view_.prizes->content)};
        kit::Named("GrandPrize", *row.view.node);
        row.view.lockGo->SetActive(false);
        // Captures the index rather than the row, because push_back may move the rows in memory.
        // The index stays right as rows keep their places, and TryPurchase looks it up in
        // whichever table is bound at the click.
        row.view.buyButton->onClickBound.Add(this, [this, index] { TryPurchase(index); });
        _items.push_back(row);
    }
    for (int i = 0; i < Count(_items); ++i) {
        _items[i].view.node->SetActive(i < prizes);
        if (i >= prizes) continue;
        const GachaGrandPrize& prize = _grandPrizeConfig->gachaGrandPrizes[i];
        SetupBox(i, prize);
        _items[i].view.nameText->SetText(NameOf(prize));
        _items[i].view.buyButton->SetText(GachaGrandPrizes::PriceText(prize));
    }
    RefreshAffordability();
}

// Leaves names, boxes and prices alone, so it is cheap enough to run on each currency change. The
// smaller of the two counts is used because the table can hold more prizes than there are rows
// until RefreshItems has run.
void GachaGrandPrizePanelManager::RefreshAffordability() {
    const Ref<GachaGrandPrizeDataManager> data = Data();
    const int prizes = _grandPrizeConfig ? std::min(Count(_grandPrizeConfig->gachaGrandPrizes), Count(_items)) : 0;
    for (int i = 0; i < prizes; ++i) {
        const GachaGrandPrize& prize = _grandPrizeConfig->gachaGrandPrizes[i];
        // Without a data manager the full limit counts as remaining, so a limit of 3 reads "Limit:
        // 3/3".
        _items[i].view.amountText->SetText(
            GachaGrandPrizes::LimitText(prize, data ? data->GetRemainingCount(i) : prize.PurchaseLimit));
        _items[i].view.buyButton->interactable = CanPurchase(i, &prize) && CanGrant(prize);
    }
}

// Init runs again on each opening to catch what changed while the panel was closed and not
// listening. It is given the current table as the override, so a table chosen earlier is kept.
void GachaGrandPrizePanelManager::OpenPanel() {
    if (week_.IsOpen()) return;
    Init(week_.config, week_.weekIndex, _grandPrizeConfig);
    week_.Open(view_.side, CurrencyType::GachaCoin);
    view_.prizes->ScrollToTop();
    // Removing before adding keeps one subscription per handler, so a tick is not handled twice.
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GachaGrandPrizePanelManager::HandleOnSecondsTick);
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &GachaGrandPrizePanelManager::HandleOnSecondsTick);
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Remove(this, &GachaGrandPrizePanelManager::RefreshAffordability);
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, &GachaGrandPrizePanelManager::RefreshAffordability);
}

void GachaGrandPrizePanelManager::ClosePanel() {
    if (!week_.Close(view_.side)) return;
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GachaGrandPrizePanelManager::HandleOnSecondsTick);
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Remove(this, &GachaGrandPrizePanelManager::RefreshAffordability);
}

void GachaGrandPrizePanelManager::HandleOnSecondsTick() { week_.ShowEndTime(view_.side); }

// Checks again although the button is disabled for what cannot be bought, since this method is
// public and can be called without a click.
void GachaGrandPrizePanelManager::TryPurchase(int index) {
    if (!_grandPrizeConfig || !HasIndex(_grandPrizeConfig->gachaGrandPrizes, index)) return;
    const GachaGrandPrize& prize = _grandPrizeConfig->gachaGrandPrizes[index];
    // What cannot be handed over costs nothing.
    if (!CanPurchase(index, &prize) || !CanGrant(prize)) return;
    // A price of -5 becomes 0 here, so nothing is spent and the analytics report 0.
    const int price = std::max(0, prize.PriceCount);
    // CanPurchase has already required a currency manager for a price of 1 or more, so the pointer
    // needs no check.
    if (price >= 1) CurrencyManager::Instance()->SpendCurrency(prize.PriceCurrencyType, price, PurchaseSource);
    Grant(prize);
    if (const Ref<GachaGrandPrizeDataManager> data = Data()) data->RegisterPurchase(index, true);
    // Needed even though currency changes refresh the buttons too: a free prize spends nothing,
    // and the stock only drops after the spending.
    RefreshAffordability();
    if (const auto draws = GachaPanelManager::Instance()) draws->RefreshGrandPrizeExclamationMark();
    TheEvents<QuestEvents>().OnGachaPrizePurchased.Invoke();
    Analytics::Event("gacha_grand_prize_purchased", AnalyticsLevel(),
                     {{"item_type", std::string(EnumName(prize.gachaGrandPrizeItemType))},
                      {"item_name", NameOf(prize)},
                      {"price", price},
                      {"event_type", week_.config ? std::string(EnumName(week_.config->EventType)) : "Unknown"}});
}

// Dereferences without a check, so call it only after CanGrant has accepted the prize.
void GachaGrandPrizePanelManager::Grant(const GachaGrandPrize& prize) {
    const GrantedItem granted = *GrantedItemOf(prize);
    Grants::Give(granted, PurchaseSource);
    if (const Ref<RewardsPanel> rewards = RewardsPanel::Instance()) rewards->DisplayReward(granted);
}

}  // namespace qs
