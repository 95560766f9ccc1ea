/*
 * Gives the race shop its behaviour while it is open. RaceShopPanelManager describes the page to a
 * RacePage, whose callbacks start and stop the scrolling and the shining cells. The offer buttons
 * look their pack up in RaceShopConfig by the product of their iapButtonBehaviour, which must be
 * set before their methods run. Purchases go to the functions of race_shop_purchases, and pack
 * buttons listen for the tracked-purchase event to keep their sold-out cover current.
 */
#include "game/race/shops/race_shop_panel_manager.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/race/shops/race_shop_purchases.h"
#include "game/race/shops/race_shop_rules.h"
#include "game/shop/iap/iap_manager.h"

namespace qs {

// The cells

void RaceShopItemController::StartShine() {
    // Ends the tweens of an earlier start, so that two endless rotations never run on the same
    // rays.
    StopShine();
    for (const Ref<Node>& shine : shineTransforms) {
        if (!shine) continue;
        shine->SetActive(true);
        shine->SetLocalEuler({0, 0, 0});
        // One turn takes ShineDuration, 3 seconds. Starting from 0 with linear easing makes the
        // end of a loop meet its beginning without a jump or a change of speed. It repeats without
        // end, so StopShine has to kill it.
        Tween::LocalRotate(shine, {0, 0, 360}, ShineDuration).SetEase(Ease::Linear).SetLoops(-1);
    }
}

void RaceShopItemController::StopShine() {
    for (const Ref<Node>& shine : shineTransforms) {
        if (!shine) continue;
        Tween::KillAll(shine);
        shine->SetActive(false);
    }
}

void IAPRaceEnergyOfferButton::SetQuantityText() {
    const RaceShopPackData* pack = RaceShopConfig().GetPackData(iapButtonBehaviour->iapProduct);
    // A product that the config does not list leaves the texts as they were.
    if (!pack) return;
    packNameText->SetText(pack->packName);
    quantityText->SetText(pack->RaceEnergyText());
}

void IAPRaceEnergyOfferButton::HandleOnButtonClick() {
    PurchaseRaceEnergyOffer(iapButtonBehaviour->iapProduct, source);
}

void IAPRaceShopPackOfferButton::OnEnable() {
    RaceShopPurchaseLimitTracker::OnPurchaseTracked().Add(this, &IAPRaceShopPackOfferButton::OnPurchaseTracked);
    // Purchases counted while the button was disabled raised no event here, and the race cycle may
    // have changed, so the count is read again.
    RefreshPurchaseLimit();
}

void IAPRaceShopPackOfferButton::OnDisable() { RaceShopPurchaseLimitTracker::OnPurchaseTracked().RemoveAll(this); }

void IAPRaceShopPackOfferButton::OnPurchaseTracked(IAPProduct product) {
    // The event is shared by all packs, so each button reacts to its own product only.
    if (product == iapButtonBehaviour->iapProduct) RefreshPurchaseLimit();
}

void IAPRaceShopPackOfferButton::SetQuantityTexts() {
    const RaceShopPackData* pack = RaceShopConfig().GetPackData(iapButtonBehaviour->iapProduct);
    if (!pack) return;
    packNameText->SetText(pack->packName);
    raceEnergyAmountText->SetText(pack->RaceEnergyText());
    const float coins = pack->ExtraCoinPercentage();
    // A pack without a coin boost hides the line instead of showing a boost of 0.
    raceCoinAmountText->node().SetActive(coins > 0);
    raceCoinAmountText->SetText(CoinBoostText(coins));
}

void IAPRaceShopPackOfferButton::RefreshPurchaseLimit() {
    const RaceShopPackData* pack = RaceShopConfig().GetPackData(iapButtonBehaviour->iapProduct);
    if (!interactableGo || !pack) return;
    // Shows the sold-out cover once the limit is reached and takes it away again when a new
    // cycle's count is below it.
    interactableGo->SetActive(RaceShopPurchaseLimitTracker::IsLimitReached(*pack));
}

void IAPRaceShopPackOfferButton::HandleOnButtonClick() {
    RaceShopPurchaseLimitTracker::TryPurchaseWithLimit(iapButtonBehaviour->iapProduct, source);
}

void RaceShopPanelObjectController::OnPanelOpened() {
    scrollRect->ScrollToTop();
    scrollRect->SetEnabled(true);
    Log::Info("[RaceShop] OnPanelOpened - shopItemControllers count: {}", shopItemControllers.size());
    for (const auto& cell : shopItemControllers) cell->StartShine();
}

void RaceShopPanelObjectController::OnPanelClosed() {
    scrollRect->SetEnabled(false);
    for (const auto& cell : shopItemControllers) cell->StopShine();
}

// The panel

void RaceShopPanelManager::Init() {
    _page.Init(*this, {.key = PanelKey,
                       .build = BuildRaceShopPage,
                       .currencies = {CurrencyType::RaceEnergy, CurrencyType::RaceCoin},
                       .axis = LayoutAxisType::Vertical,
                       .onLoaded =
                           [this](Node& page) {
                               // RacePage calls onLoaded before it first shows the page, so
                               // onShown and onHidden below find this reference set.
                               _panelObjectController = page.Require<RaceShopPanelObjectController>();
                               return _panelObjectController->view;
                           },
                       .onShown = [this] { _panelObjectController->OnPanelOpened(); },
                       .onHidden = [this] { _panelObjectController->OnPanelClosed(); }});
}

void RaceShopPanelManager::OpenPanel() {
    // Runs at each opening, but RacePage::Init ignores every call after the first.
    Init();
    _page.Open();
}

}  // namespace qs
