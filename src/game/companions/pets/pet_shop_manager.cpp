#include "game/companions/pets/pet_shop_manager.h"

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/offers/timed_item_purchase_label.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {

struct PetShopView {
    kit::PanelView page;
    Ref<kit::TabBar> tabs;
    Ref<ExclamationMark> offersExclamationMark;
    Ref<Text> dailyRefreshText;
    Ref<Text> weeklyRefreshText;
    Ref<Text> monthlyRefreshText;
    Ref<ScrollView> marketScrollRect;
    Ref<ScrollView> offersScrollRect;
};

namespace {

constexpr Vec2 ItemCell{200, 280};
constexpr float TabsHeight = 76, CountdownsHeight = 3 * 40 + 8;

PetShopView BuildPetShopView(Node& layer) {
    PetShopView view{.page = kit::Page(layer, "Pet Shop", Theme::Indigo)};
    Node& body = *view.page.body;
    view.tabs = kit::Tabs(body, {"Market", "Offers"});
    view.offersExclamationMark = kit::Badge(*view.tabs->buttons[1]);
    Node& countdowns = kit::Column(body, 4, At::TopStrip(CountdownsHeight, TabsHeight + 12, 20, 20));
    for (Ref<Text>* text : {&view.dailyRefreshText, &view.weeklyRefreshText, &view.monthlyRefreshText}) {
        Node& row = kit::Area(countdowns, "Countdown", At::Strip(40));
        *text = kit::Label(row, "", 26, At::Fill(), Align::Left);
    }
    const At list = At::Fill(0, 0, TabsHeight + CountdownsHeight + 28, 0);
    view.marketScrollRect = kit::Named("Market", kit::ScrollGrid(body, ItemCell, 3, Theme::Gap, list));
    view.offersScrollRect = kit::Named("Offers", kit::ScrollGrid(body, ItemCell, 3, Theme::Gap, list));
    return view;
}

}  // namespace

PetShopManager::PetShopManager() = default;
PetShopManager::~PetShopManager() = default;

const std::vector<PetShopItem>& PetShopManager::Items() { return LoadAsset<std::vector<PetShopItem>>(ItemsPath); }

void PetShopManager::Init() {
    std::vector<TimePeriod> periods;
    for (const PetShopItem& item : Items()) periods.push_back(item.timePeriod);
    shop_.LoadTimedOffersData(periods);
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
    view_->page.close->onClickBound.Add(this, &PetShopManager::ClosePanel);
    view_->tabs->onSelected.Add(this, &PetShopManager::ActivateTab);
    const auto& items = Items();
    for (int i = 0; i < Count(items); ++i) {
        const Ref<ScrollView> list = i < FirstOffer ? view_->marketScrollRect : view_->offersScrollRect;
        shop_.timedOfferLabels.push_back(
            BuildTimedItemPurchaseLabel(*list->content, items[i].timePeriod, items[i].itemType, items[i].itemAmount));
    }
    view_->offersScrollRect->node().SetActive(false);
}

bool PetShopManager::IsPanelOpen() const { return view_ && view_->page.IsShown(); }

void PetShopManager::OpenPanel() {
    if (IsPanelOpen() || !UIManager::Instance()) return;
    if (!view_) Build();
    view_->page.root->SetAsLastSibling();
    view_->page.Show();
    if (const Ref<NavigationBar> bar = NavigationBar::Instance()) bar->HideNavigationBar();
    UICollectable& currencies = *UICollectable::Instance();
    previousCurrencies_ = currencies.GetState();
    currencies.SetCurrencyLabels({CurrencyType::Gems}, LayoutAxisType::Horizontal);
    shop_.InitTimedOffers();
    HandleOffersExclamation();
    SetRefreshTexts();
    view_->marketScrollRect->ScrollToTop();
    view_->offersScrollRect->ScrollToTop();
}

void PetShopManager::ClosePanel() {
    if (!IsPanelOpen()) return;
    view_->page.Hide();
    if (const Ref<NavigationBar> bar = NavigationBar::Instance()) bar->ShowNavigationBar();
    UICollectable::Instance()->Restore(previousCurrencies_);
}

void PetShopManager::ActivateTab(int tabIndex) {
    if (!view_ || tabIndex == activeTabIndex || tabIndex < 0 || tabIndex > 1) return;
    activeTabIndex = tabIndex;
    view_->tabs->Select(tabIndex);
    view_->marketScrollRect->node().SetActive(tabIndex == 0);
    view_->offersScrollRect->node().SetActive(tabIndex == 1);
    (tabIndex == 0 ? view_->marketScrollRect : view_->offersScrollRect)->ScrollToTop();
}

void PetShopManager::SetRefreshTexts() {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    const std::pair<Ref<Text>, TimePeriod> texts[] = {{view_->dailyRefreshText, TimePeriod::Daily},
                                                      {view_->weeklyRefreshText, TimePeriod::Weekly},
                                                      {view_->monthlyRefreshText, TimePeriod::Monthly}};
    for (const auto& [text, period] : texts)
        text->SetText(fmt::format("{}: {}", EnumName(period), GetRefreshText(period, now)));
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"PetTimedOffersPurchaseData", PetShopManager::SaveKey, ""})};

}  // namespace
}  // namespace qs
