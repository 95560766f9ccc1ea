#include "game/companions/pets/pet_shop_manager.h"

#include "engine/base/assets.h"
#include "engine/ui/scroll_view.h"
#include "game/companions/timed_offer_page.h"
#include "game/core/game_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {

struct PetShopView {
    TimedOfferPage page;
    Ref<kit::TabBar> tabs;
    Ref<ExclamationMark> offersExclamationMark;
    Ref<ScrollView> marketScrollRect;
    Ref<ScrollView> offersScrollRect;
};

namespace {

constexpr Vec2 ItemCell{200, 280};
constexpr float TabsHeight = 76;

const SavedKey SavedKeys[] = {SavedKey::Carried({"PetTimedOffersPurchaseData", PetShopManager::SaveKey, ""})};

PetShopView BuildPetShopView(Node& layer) {
    PetShopView view{.page = TimedOfferPage(layer, "Pet Shop", Theme::Indigo, TabsHeight + 12)};
    Node& body = *view.page.panel.body;
    view.tabs = kit::Tabs(body, {"Market", "Offers"});
    view.offersExclamationMark = kit::Badge(*view.tabs->buttons[1]);
    const At list = view.page.ListArea();
    view.marketScrollRect = kit::Named("Market", kit::ScrollGrid(body, ItemCell, 3, Theme::Gap, list));
    view.offersScrollRect = kit::Named("Offers", kit::ScrollGrid(body, ItemCell, 3, Theme::Gap, list));
    return view;
}

}  // namespace

PetShopManager::PetShopManager() = default;
PetShopManager::~PetShopManager() = default;

const std::vector<TimedShopItem>& PetShopManager::Items() { return LoadAsset<std::vector<TimedShopItem>>(ItemsPath); }

void PetShopManager::Init() {
    shop_.LoadTimedOffersFor(Items());
    GameManager::Instance()->OnTimedOfferPurchased.Add(this, [this] {
        shop_.SaveTimedOffersData();
        HandleOffersExclamation();
    });
}

void PetShopManager::HandleOffersExclamation() {
    if (view_) view_->offersExclamationMark->ToggleExlamation(AreAnyFreeRewardsClaimable());
}

void PetShopManager::Build() {
    view_ = std::make_unique<PetShopView>(BuildPetShopView(*UIManager::Instance()->panelsPanel));
    view_->page.panel.close->onClickBound.Add(this, &PetShopManager::ClosePanel);
    view_->tabs->onSelected.Add(this, &PetShopManager::ActivateTab);
    const auto& items = Items();
    for (int i = 0; i < Count(items); ++i) {
        const Ref<ScrollView> list = i < FirstOffer ? view_->marketScrollRect : view_->offersScrollRect;
        shop_.AddTimedOffer(*list->content, items[i]);
    }
    view_->offersScrollRect->node().SetActive(false);
}

bool PetShopManager::IsPanelOpen() const { return view_ && view_->page.IsOpen(); }

void PetShopManager::OpenPanel() {
    if (IsPanelOpen() || !UIManager::Instance()) return;
    if (!view_) Build();
    view_->page.Open(shop_);
    HandleOffersExclamation();
    view_->marketScrollRect->ScrollToTop();
    view_->offersScrollRect->ScrollToTop();
}

void PetShopManager::ClosePanel() {
    if (IsPanelOpen()) view_->page.Close();
}

void PetShopManager::ActivateTab(int tabIndex) {
    if (!view_ || tabIndex == activeTabIndex || tabIndex < 0 || tabIndex > 1) return;
    activeTabIndex = tabIndex;
    view_->tabs->Select(tabIndex);
    view_->marketScrollRect->node().SetActive(tabIndex == 0);
    view_->offersScrollRect->node().SetActive(tabIndex == 1);
    (tabIndex == 0 ? view_->marketScrollRect : view_->offersScrollRect)->ScrollToTop();
}

}  // namespace qs
