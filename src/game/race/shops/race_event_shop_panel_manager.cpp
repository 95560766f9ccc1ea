/*
 * Shows the race shop as a grid of pooled cells and keeps them in step with purchases and
 * currency. Opening the panel loads the page, subscribes to currency changes and rebuilds the
 * list, which fills the cells from the authored items. A tap on a cell goes by index to TryBuy and
 * on to RaceEventShopPurchases; a success, like any currency change while the panel is shown,
 * refreshes only limits, covers and buttons. Cell, pool slot and item share one index throughout.
 */
#include "game/race/shops/race_event_shop_panel_manager.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/race/shops/race_event_shop_items.h"
#include "game/race/shops/race_event_shop_purchases.h"
#include "game/ui/rewards/grants.h"

namespace qs {
namespace {

using Item = RaceEventShopItemStruct;

const std::vector<Item>& Items() { return RaceEventShopItems().raceEventShopItemStructs; }

void BuildItemBox(const Item& item, Node& parent) {
    Grants::Show(parent, GrantedItemOf(item), nullptr, {.itemSize = 120});
}

}  // namespace

// A cell

void RaceEventShopItemController::SetItemName(std::string name) {
    // The parts of a cell are optional: the setters of this class quietly skip one that is not
    // set.
    if (itemNameText) itemNameText->SetText(std::move(name));
}

void RaceEventShopItemController::SetItemAmount(std::string amount) {
    if (itemAmountText) itemAmountText->SetText(std::move(amount));
}

void RaceEventShopItemController::SetPriceText(std::string price) {
    if (buyButton) buyButton->SetText(std::move(price));
}

void RaceEventShopItemController::SetLockText(std::string text) {
    if (lockText) lockText->SetText(std::move(text));
}

void RaceEventShopItemController::SetPurchaseLimitText(std::string text) {
    if (purchaseLimitText) purchaseLimitText->SetText(std::move(text));
}

void RaceEventShopItemController::SetActiveLockGo(bool active) {
    if (lockGo) lockGo->SetActive(active);
}

void RaceEventShopItemController::SetPurchaseLimitVisible(bool visible) {
    if (purchaseLimitGo) purchaseLimitGo->SetActive(visible);
}

void RaceEventShopItemController::SetSoldOut(bool soldOut) {
    if (soldOutGo) soldOutGo->SetActive(soldOut);
    // Passing false does not enable the button again, since the item may still be locked or too
    // dear; RefreshState decides that next.
    if (soldOut) SetBuyButtonEnabled(false);
}

void RaceEventShopItemController::SetBuyButtonAction(std::function<void()> action) {
    if (!buyButton) return;
    // Cells are reused, so without this each rebuild would add another handler and one tap would
    // buy several times.
    buyButton->onClickBound.RemoveAll(this);
    buyAction_ = std::move(action);
    // An empty action gets no handler, as calling an empty std::function throws. The handler calls
    // the member itself, so the action must not be replaced while it runs; a purchase refreshes
    // only cell states, which leaves it alone.
    if (buyAction_) buyButton->onClickBound.Add(this, [this] { buyAction_(); });
}

void RaceEventShopItemController::SetBuyButtonEnabled(bool enabled) {
    if (buyButton) buyButton->interactable = enabled;
}

void RaceEventShopItemController::SetItemBGImageColor(Color color) {
    if (itemBGImage) itemBGImage->color = color;
}

void RaceEventShopItemController::SetBox(const std::function<void(Node& parent)>& build) {
    if (!boxParent) return;
    boxParent->DestroyChildren();
    // The builder is called at once and not kept, so RefreshCell may capture its item by
    // reference. It must not be empty.
    build(*boxParent);
}

void RaceEventShopItemController::PlayIntroAnimation() {
    if (!canvasGroup) return;
    Node& item = canvasGroup->node();
    // Tweens left from an earlier opening would go on driving the same position and alpha
    // alongside the new ones.
    Tween::KillAll(item);
    Tween::KillAll(*canvasGroup);
    // The card starts at startOffsetY, -100 by default, and travels to 0, passing it slightly
    // before settling, as OutBack does.
    item.SetAnchoredPosition({0, startOffsetY});
    canvasGroup->alpha = 0;
    Tween::AnchoredMoveY(item, 0, panelAnimationDuration).SetEase(Ease::OutBack);
    Tween::Fade(*canvasGroup, 1, canvasGroupAnimationDuration).SetEase(Ease::OutBack);
}

// The list

int RaceEventShopPanelObjectController::GetItemCount() const { return Count(Items()); }

void RaceEventShopPanelObjectController::RebuildUI() {
    // Drops a rebuild that is asked for while one is running. Any early return added below must
    // clear the flag, or the list would never rebuild again.
    if (std::exchange(_isRebuilding, true)) return;
    const int count = GetItemCount();
    Node& grid = *scrollRect->content;
    while (Count(_pooledControllers) < count) _pooledControllers.push_back(BuildRaceEventShopCell(grid));
    _activeCount = count;
    // The pool grows but does not shrink. With seven cells and five items, cells 5 and 6 are
    // switched off and kept for later.
    for (int i = 0; i < Count(_pooledControllers); ++i) _pooledControllers[i]->node().SetActive(i < count);
    for (int i = 0; i < count; ++i) {
        RefreshCell(i);
        RefreshState(i);
    }
    for (int i = 0; i < count; ++i) _pooledControllers[i]->PlayIntroAnimation();
    _isRebuilding = false;
}

void RaceEventShopPanelObjectController::RefreshCell(int index) {
    RaceEventShopItemController& cell = *_pooledControllers[index];
    const Item& item = Items()[index];
    cell.node().name = fmt::format("Item{}", index);
    cell.SetItemName(ItemName(item));
    cell.SetBox([&item](Node& parent) { BuildItemBox(item, parent); });
    cell.SetItemAmount(fmt::format("x{}", item.GetItemAmount()));
    cell.SetPriceText(item.PriceText());
    cell.SetItemBGImageColor(Grants::ColorOf(GrantedItemOf(item)));
    const bool available = RaceEventShopPurchases::IsAvailable(item);
    cell.SetActiveLockGo(!available);
    if (!available) {
        cell.SetLockText(item.GetUnlockText());
        // A reused cell may still hold the action of an earlier, unlocked state.
        cell.SetBuyButtonAction({});
    } else {
        // Only the index is captured, so a tap reads the item afresh and TryBuy checks the range
        // again.
        cell.SetBuyButtonAction([this, index] { TryBuy(index); });
    }
}

void RaceEventShopPanelObjectController::RefreshState(int index) {
    const Item& item = Items()[index];
    RaceEventShopItemController& cell = *_pooledControllers[index];
    // A limit of 0 or less means unlimited. The text is hidden then, because the remaining count
    // would read -1.
    const bool limited = item.maxPurchaseCount > 0;
    cell.SetPurchaseLimitVisible(limited);
    if (limited) cell.SetPurchaseLimitText(item.PurchaseLimitText());
    const bool soldOut = item.IsMaxPurchaseReached();
    cell.SetSoldOut(soldOut);
    // Uses the same test as Buy, so the button is enabled just when a purchase would go through. A
    // sold-out cell was already disabled by SetSoldOut.
    if (!soldOut)
        cell.SetBuyButtonEnabled(PurchaseRefusal(item, RaceEventShopPurchases::BuyerOf(item)) ==
                                 RaceEventShopRefusal::None);
}

void RaceEventShopPanelObjectController::TryBuy(int index) {
    if (index < 0 || index >= GetItemCount()) return;
    // A purchase refreshes all cells, not only its own, since the price paid may leave other items
    // too dear. A refused one changes nothing.
    if (RaceEventShopPurchases::Buy(Items()[index])) RefreshPurchaseLimits();
}

void RaceEventShopPanelObjectController::RefreshPurchaseLimits() {
    // The smaller count keeps the index inside both the pool and the items; before the first
    // rebuild _activeCount is 0 and nothing happens.
    for (int i = 0; i < std::min(_activeCount, GetItemCount()); ++i) RefreshState(i);
}

void RaceEventShopPanelObjectController::SetScrollActive(bool active) {
    if (scrollRect) scrollRect->SetEnabled(active);
}

void RaceEventShopPanelObjectController::ResetScrollRect() {
    if (!scrollRect) return;
    // Scrolling left over from the last visit would otherwise carry the list away from the top.
    scrollRect->StopMovement();
    scrollRect->ScrollToTop();
}

void RaceEventShopPanelObjectController::OnDestroy() { _pooledControllers.clear(); }

// The panel

void RaceEventShopPanelManager::Init() {
    _page.Init(*this, {.key = PanelKey,
                       .build = BuildRaceEventShopPage,
                       .currencies = {CurrencyType::GrowthEventTicket},
                       .axis = LayoutAxisType::Horizontal,
                       .onLoaded =
                           [this](Node& page) {
                               // OnShown and OnHidden use this controller without a null test, so
                               // it has to be set when the page loads, before either runs.
                               _panelObjectController = page.Require<RaceEventShopPanelObjectController>();
                               return _panelObjectController->view;
                           },
                       .onShown = [this] { OnShown(); },
                       .onHidden = [this] { OnHidden(); }});
}

void RaceEventShopPanelManager::OpenPanel() {
    // Gives the page its callbacks before it opens.
    Init();
    _page.Open();
}

void RaceEventShopPanelManager::OnShown() {
    CurrencyEvents& events = TheEvents<CurrencyEvents>();
    // Removing first keeps a single subscription even if the page is shown twice without being
    // hidden between.
    events.OnCurrencyCountChanged.Remove(this, &RaceEventShopPanelManager::OnCurrencyChanged);
    events.OnCurrencyCountChanged.Add(this, &RaceEventShopPanelManager::OnCurrencyChanged);
    _panelObjectController->SetScrollActive(true);
    _panelObjectController->ResetScrollRect();
    _panelObjectController->RebuildUI();
}

void RaceEventShopPanelManager::OnHidden() {
    // Currency changes go unnoticed while the page is hidden; the rebuild in OnShown catches up
    // with them.
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Remove(this, &RaceEventShopPanelManager::OnCurrencyChanged);
    _panelObjectController->SetScrollActive(false);
}

void RaceEventShopPanelManager::OnCurrencyChanged() {
    if (_panelObjectController) _panelObjectController->RefreshPurchaseLimits();
}

}  // namespace qs
