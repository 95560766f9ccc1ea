#include "game/equipment/artifacts/artifact_shop_panel.h"

#include <fmt/format.h>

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

namespace qs {

struct ArtifactShopView {
    kit::PanelView page;
    Ref<Text> dailyRefreshText;
    Ref<Text> weeklyRefreshText;
    Ref<Text> monthlyRefreshText;
    Ref<ScrollView> marketScrollRect;
};

namespace {

constexpr Vec2 ItemCell{200, 280};
constexpr float CountdownHeight = 40;

const SavedKey TimedOffersKey =
    SavedKey::Carried({"ArtifactTimedOffersPurchaseData", ArtifactShopPanel::TimedOffersSaveKey, ""});

ArtifactShopView BuildArtifactShopView(Node& layer) {
    ArtifactShopView view{.page = kit::Page(layer, "Artifact Shop", Theme::Purple)};
    Node& body = *view.page.body;
    Node& countdowns = kit::Column(body, 4, At::TopStrip(3 * CountdownHeight + 8, 0, 20, 20));
    for (Ref<Text>* text : {&view.dailyRefreshText, &view.weeklyRefreshText, &view.monthlyRefreshText}) {
        Node& row = kit::Area(countdowns, "Countdown", At::Strip(CountdownHeight));
        *text = kit::Label(row, "", 26, At::Fill(), Align::Left);
    }
    view.marketScrollRect = kit::ScrollGrid(body, ItemCell, 3, Theme::Gap, At::Fill(0, 0, 3 * CountdownHeight + 24, 0));
    return view;
}

}  // namespace

ArtifactShopPanel::ArtifactShopPanel() = default;
ArtifactShopPanel::~ArtifactShopPanel() = default;

const std::vector<ArtifactShopItem>& ArtifactShopPanel::Items() {
    return LoadAsset<std::vector<ArtifactShopItem>>(ItemsPath);
}

void ArtifactShopPanel::Init() {
    std::vector<TimePeriod> periods;
    for (const ArtifactShopItem& item : Items()) periods.push_back(item.timePeriod);
    shop_.LoadTimedOffersData(periods);
    GameManager::Instance()->OnTimedOfferPurchased.Add(this, [this] { shop_.SaveTimedOffersData(); });
}

const ArtifactShopView& ArtifactShopPanel::View() {
    if (!view_) Build();
    return *view_;
}

void ArtifactShopPanel::Build() {
    view_ = std::make_unique<ArtifactShopView>(BuildArtifactShopView(*UIManager::Instance()->panelsPanel));
    view_->page.close->onClickBound.Add(this, &ArtifactShopPanel::ClosePanel);
    for (const ArtifactShopItem& item : Items()) {
        shop_.timedOfferLabels.push_back(BuildTimedItemPurchaseLabel(*view_->marketScrollRect->content, item.timePeriod,
                                                                     item.itemType, item.itemAmount));
    }
}

bool ArtifactShopPanel::IsPanelOpen() const { return view_ && view_->page.IsShown(); }

void ArtifactShopPanel::OpenPanel() {
    if (IsPanelOpen() || !UIManager::Instance()) return;
    const ArtifactShopView& view = View();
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

void ArtifactShopPanel::ClosePanel() {
    if (!IsPanelOpen()) return;
    view_->page.Hide();
    if (const Ref<NavigationBar> bar = NavigationBar::Instance()) bar->ShowNavigationBar();
    UICollectable::Instance()->Restore(previousCurrencies_);
}

void ArtifactShopPanel::SetRefreshTexts() {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    const std::pair<Ref<Text>, TimePeriod> texts[] = {{view_->dailyRefreshText, TimePeriod::Daily},
                                                      {view_->weeklyRefreshText, TimePeriod::Weekly},
                                                      {view_->monthlyRefreshText, TimePeriod::Monthly}};
    for (const auto& [text, period] : texts) {
        text->SetText(fmt::format("{}: {}", EnumName(period), GetRefreshText(period, now)));
    }
}

}  // namespace qs
