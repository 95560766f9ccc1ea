/*
 * Shows the timed artifact offers and keeps their purchase counters stored. Counters and view have
 * separate lives: Init loads the counters, so free rewards can be asked about with no panel built,
 * while the nodes are made by the first OpenPanel or View call. Counters and cards are both fed
 * from the one list that Items returns, so they describe the same offers in the same order.
 */
#include "game/equipment/artifacts/artifact_shop_panel.h"

#include "engine/base/assets.h"
#include "engine/ui/scroll_view.h"
#include "game/core/asset_kinds.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/equipment/timed_item_purchase_label.h"
#include "game/equipment/timed_offer_page.h"
#include "game/persistence/saved_keys.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::List<TimedShopItem>(ArtifactShopPanel::ItemsPath)};

struct ArtifactShopView {
    TimedOfferPage page;
    Ref<ScrollView> marketScrollRect;
};

namespace {

constexpr Vec2 ItemCell{200, 280};

const SavedKey TimedOffersKey =
    SavedKey::Carried({"ArtifactTimedOffersPurchaseData", ArtifactShopPanel::TimedOffersSaveKey, ""});

ArtifactShopView BuildArtifactShopView(Node& layer) {
    ArtifactShopView view{.page = TimedOfferPage(layer, "Artifact Shop", Theme::Purple)};
    view.marketScrollRect = kit::ScrollGrid(*view.page.panel.body, ItemCell, 3, Theme::Gap, view.page.ListArea());
    return view;
}

}  // namespace

ArtifactShopPanel::ArtifactShopPanel() = default;
ArtifactShopPanel::~ArtifactShopPanel() = default;

const std::vector<TimedShopItem>& ArtifactShopPanel::Items() {
    return LoadAsset<std::vector<TimedShopItem>>(ItemsPath);
}

void ArtifactShopPanel::Init() {
    shop_.LoadTimedOffersFor(Items());
    TheEvents<CurrencyEvents>().OnTimedOfferPurchased.Add(this, [this] { shop_.SaveTimedOffersData(); });
}

const ArtifactShopView& ArtifactShopPanel::View() {
    if (!view_) Build();
    return *view_;
}

void ArtifactShopPanel::Build() {
    view_ = std::make_unique<ArtifactShopView>(BuildArtifactShopView(*UIManager::Instance()->panelsPanel));
    view_->page.panel.close->onClickBound.Add(this, &ArtifactShopPanel::ClosePanel);
    // Cards are added only here, along with the view, so opening the panel again does not
    // duplicate them.
    for (const TimedShopItem& item : Items()) shop_.AddTimedOffer(*view_->marketScrollRect->content, item);
}

// Before the first build there is no view, which reads as closed, so ClosePanel does nothing then.
bool ArtifactShopPanel::IsPanelOpen() const { return view_ && view_->page.IsOpen(); }

void ArtifactShopPanel::OpenPanel() {
    // Opening an open panel is ignored, which keeps the player's scroll position. Build
    // dereferences the UIManager, so it must exist by now.
    if (IsPanelOpen() || !UIManager::Instance()) return;
    if (!view_) Build();
    view_->page.Open();
    // Runs at each opening, not just after Build, because the view is kept between openings.
    shop_.InitTimedOffers();
    kit::FitRows(*view_->marketScrollRect, ItemCell.y);
    view_->marketScrollRect->ScrollToTop();
}

void ArtifactShopPanel::ClosePanel() {
    if (IsPanelOpen()) view_->page.Close();
}

}  // namespace qs
