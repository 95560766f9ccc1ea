#include "game/companions/mounts/mount_shop_panel.h"

#include "engine/base/assets.h"
#include "engine/ui/scroll_view.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/offers/timed_item_purchase_label.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

struct MountShopView {
    kit::PanelView page;
    Ref<Text> dailyRefreshText;
    Ref<Text> weeklyRefreshText;
    Ref<Text> monthlyRefreshText;
    Ref<ScrollView> marketScrollRect;
};

namespace {

constexpr Vec2 ItemCell{200, 280};

MountShopView BuildMountShopView(Node& layer) {
    MountShopView view{.page = kit::Page(layer, "Mount Shop", Theme::Indigo)};
    Node& body = *view.page.body;
    Node& countdowns = kit::Column(body, 4, At::TopStrip(3 * 40 + 8, 0, 20, 20));
    for (Ref<Text>* text : {&view.dailyRefreshText, &view.weeklyRefreshText, &view.monthlyRefreshText}) {
        Node& row = kit::Area(countdowns, "Countdown", At::Strip(40));
        *text = kit::Label(row, "", 26, At::Fill(), Align::Left);
    }
    view.marketScrollRect = kit::ScrollGrid(body, ItemCell, 3, Theme::Gap, At::Fill(0, 0, 3 * 40 + 24, 0));
    return view;
}

}  // namespace

MountShopPanel::MountShopPanel() = default;
MountShopPanel::~MountShopPanel() = default;

const std::vector<MountShopItem>& MountShopPanel::Items() { return LoadAsset<std::vector<MountShopItem>>(ItemsPath); }

void MountShopPanel::Init() {
    std::vector<TimePeriod> periods;
    for (const MountShopItem& item : Items()) periods.push_back(item.timePeriod);
    shop_.LoadTimedOffersData(periods);
    GameManager::Instance()->OnTimedOfferPurchased.Add(this, [this] { shop_.SaveTimedOffersData(); });
}

const MountShopView& MountShopPanel::View() {
    if (!view_) Build();
    return *view_;
}

void MountShopPanel::Build() {
    view_ = std::make_unique<MountShopView>(BuildMountShopView(*UIManager::Instance()->panelsPanel));
    view_->page.close->onClickBound.Add(this, &MountShopPanel::ClosePanel);
    for (const MountShopItem& item : Items()) {
        shop_.timedOfferLabels.push_back(BuildTimedItemPurchaseLabel(*view_->marketScrollRect->content, item.timePeriod,
                                                                     item.itemType, item.itemAmount));
    }
}

bool MountShopPanel::IsPanelOpen() const { return view_ && view_->page.IsShown(); }

void MountShopPanel::OpenPanel() {
    if (IsPanelOpen() || !UIManager::Instance()) return;
    const MountShopView& view = View();
    view.page.root->SetAsLastSibling();
    view.page.Show();
    if (const Ref<NavigationBar> bar = NavigationBar::Instance()) bar->HideNavigationBar();
    UICollectable& currencies = *UICollectable::Instance();
    previousCurrencies_ = currencies.GetState();
    currencies.SetCurrencyLabels({CurrencyType::Gems}, LayoutAxisType::Horizontal);
    shop_.InitTimedOffers();
    SetRefreshTexts();
    view.marketScrollRect->ScrollToTop();
}

void MountShopPanel::ClosePanel() {
    if (!IsPanelOpen()) return;
    view_->page.Hide();
    if (const Ref<NavigationBar> bar = NavigationBar::Instance()) bar->ShowNavigationBar();
    UICollectable::Instance()->Restore(previousCurrencies_);
}

void MountShopPanel::SetRefreshTexts() {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    const std::pair<Ref<Text>, TimePeriod> texts[] = {{view_->dailyRefreshText, TimePeriod::Daily},
                                                      {view_->weeklyRefreshText, TimePeriod::Weekly},
                                                      {view_->monthlyRefreshText, TimePeriod::Monthly}};
    for (const auto& [text, period] : texts)
        text->SetText(fmt::format("{}: {}", EnumName(period), GetRefreshText(period, now)));
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"MountTimedOffersPurchaseData", MountShopPanel::SaveKey, ""})};

}  // namespace
}  // namespace qs
