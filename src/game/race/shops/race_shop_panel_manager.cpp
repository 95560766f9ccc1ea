#include "game/race/shops/race_shop_panel_manager.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/race/shops/race_shop_purchases.h"
#include "game/race/shops/race_shop_rules.h"
#include "game/shop/iap/iap_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/race_navigation_bar.h"

namespace qs {
namespace {

bool IsRaceMode() { return GameManager::Instance()->IsRaceGameMode(); }

void SetRaceDisplay(bool requested) {
    if (const auto chapters = ChapterManager::Instance()) chapters->SetRaceMode(requested);
}

}  // namespace

// The cells

void RaceShopItemController::StartShine() {
    StopShine();
    for (const Ref<Node>& shine : shineTransforms) {
        if (!shine) continue;
        shine->SetActive(true);
        shine->SetLocalEuler({0, 0, 0});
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
    if (!pack) return;
    packNameText->SetText(pack->packName);
    quantityText->SetText(pack->RaceEnergyText());
}

void IAPRaceEnergyOfferButton::HandleOnButtonClick() {
    PurchaseRaceEnergyOffer(iapButtonBehaviour->iapProduct, source);
}

void IAPRaceShopPackOfferButton::OnEnable() {
    RaceShopPurchaseLimitTracker::OnPurchaseTracked().Add(this, &IAPRaceShopPackOfferButton::OnPurchaseTracked);
    RefreshPurchaseLimit();
}

void IAPRaceShopPackOfferButton::OnDisable() { RaceShopPurchaseLimitTracker::OnPurchaseTracked().RemoveAll(this); }

void IAPRaceShopPackOfferButton::OnPurchaseTracked(IAPProduct product) {
    if (product == iapButtonBehaviour->iapProduct) RefreshPurchaseLimit();
}

void IAPRaceShopPackOfferButton::SetQuantityTexts() {
    const RaceShopPackData* pack = RaceShopConfig().GetPackData(iapButtonBehaviour->iapProduct);
    if (!pack) return;
    packNameText->SetText(pack->packName);
    raceEnergyAmountText->SetText(pack->RaceEnergyText());
    const float coins = pack->ExtraCoinPercentage();
    raceCoinAmountText->node().SetActive(coins > 0);
    raceCoinAmountText->SetText(CoinBoostText(coins));
}

void IAPRaceShopPackOfferButton::RefreshPurchaseLimit() {
    const RaceShopPackData* pack = RaceShopConfig().GetPackData(iapButtonBehaviour->iapProduct);
    if (!interactableGo || !pack) return;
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
    if (std::exchange(_isInitialized, true)) return;
    _loader.Init(*this, PanelKey, BuildRaceShopPage, {this, &RaceShopPanelManager::OnPanelLoaded},
                 {this, &RaceShopPanelManager::ClosePanel});
}

void RaceShopPanelManager::OpenPanel() {
    if (std::exchange(isPanelOpen, true)) return;
    SetRaceDisplay(true);
    Init();
    if (!_panelObjectController) return _loader.Load();
    ShowPanel();
}

void RaceShopPanelManager::OnPanelLoaded(Ref<Node> page) {
    _panelObjectController = page->Require<RaceShopPanelObjectController>();
    _panelObjectController->view.close->onClickBound.RemoveAll(this);
    _panelObjectController->view.close->onClickBound.Add(this, &RaceShopPanelManager::HandleOnCloseClicked);
    // A load that ends after the shop was closed leaves it hidden.
    if (isPanelOpen) ShowPanel();
}

void RaceShopPanelManager::ShowPanel() {
    _panelObjectController->view.Show();
    if (!IsRaceMode()) NavigationBar::Instance()->HideNavigationBar();
    UICollectable& bar = *UICollectable::Instance();
    _previousCurrencyTypes = bar.GetState();
    bar.SetCurrencyLabels({CurrencyType::RaceEnergy, CurrencyType::RaceCoin}, LayoutAxisType::Vertical);
    _panelObjectController->OnPanelOpened();
}

void RaceShopPanelManager::ClosePanel() {
    if (!std::exchange(isPanelOpen, false)) return;
    SetRaceDisplay(false);
    _loader.Cancel();
    if (!_panelObjectController) return;
    _panelObjectController->view.Hide();
    _panelObjectController->OnPanelClosed();
    if (!IsRaceMode()) NavigationBar::Instance()->ShowNavigationBar();
    if (const auto previous = std::exchange(_previousCurrencyTypes, std::nullopt)) {
        UICollectable::Instance()->Restore(*previous);
    }
}

void RaceShopPanelManager::HandleOnCloseClicked() {
    ClosePanel();
    // The race's tab bar opens a page only when another tab is chosen, so its own tab would do nothing now.
    if (const auto bar = RaceNavigationBar::Instance(); bar && IsRaceMode()) bar->OpenPage(RaceNavigationBar::MainPage);
}

}  // namespace qs
