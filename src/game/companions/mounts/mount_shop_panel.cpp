/*
 * Shows the timed offers in a page that is built on first use and kept for later openings. The
 * panel owns the view alone: the stable's shop holds the offers' counters, and `Build` hands it
 * the grid to fill. Opening therefore needs both the UI manager and the stable.
 */
#include "game/companions/mounts/mount_shop_panel.h"

#include "engine/base/assets.h"
#include "engine/ui/scroll_view.h"
#include "game/companions/mounts/mount_stable.h"
#include "game/equipment/timed_offer_page.h"
#include "game/persistence/saved_keys.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

struct MountShopView {
    TimedOfferPage page;
    Ref<ScrollView> marketScrollRect;
};

namespace {

constexpr Vec2 ItemCell{200, 280};

// The stable's shop is built with the same key, so both must change together or the purchase
// counters would stop being carried.
const SavedKey SavedKeys[] = {SavedKey::Carried({"MountTimedOffersPurchaseData", MountShopPanel::SaveKey, ""})};

MountShopView BuildMountShopView(Node& layer) {
    MountShopView view{.page = TimedOfferPage(layer, "Mount Shop", Theme::Indigo)};
    view.marketScrollRect = kit::ScrollGrid(*view.page.panel.body, ItemCell, 3, Theme::Gap, view.page.ListArea());
    return view;
}

}  // namespace

MountShopPanel::MountShopPanel() = default;
// Defined here, where `MountShopView` is complete, since `unique_ptr` cannot delete a type that is
// merely declared.
MountShopPanel::~MountShopPanel() = default;

const std::vector<TimedShopItem>& MountShopPanel::Items() { return LoadAsset<std::vector<TimedShopItem>>(ItemsPath); }

bool MountShopPanel::AreAnyFreeRewardsClaimable() const {
    return MountStable::Instance()->Shop().AreAnyFreeRewardsClaimable();
}

const MountShopView& MountShopPanel::View() {
    if (!view_) Build();
    return *view_;
}

void MountShopPanel::Build() {
    view_ = std::make_unique<MountShopView>(BuildMountShopView(*UIManager::Instance()->panelsPanel));
    view_->page.panel.close->onClickBound.Add(this, &MountShopPanel::ClosePanel);
    TimedOfferShop& shop = MountStable::Instance()->Shop();
    for (const TimedShopItem& item : Items()) shop.AddTimedOffer(*view_->marketScrollRect->content, item);
}

bool MountShopPanel::IsPanelOpen() const { return view_ && view_->page.IsOpen(); }

void MountShopPanel::OpenPanel() {
    // `Build` uses the UI manager unchecked, so a scene without one stops here.
    if (IsPanelOpen() || !UIManager::Instance()) return;
    if (!view_) Build();
    view_->page.Open();
    MountStable::Instance()->RenewShopOffers();
    kit::FitRows(*view_->marketScrollRect, ItemCell.y);
    view_->marketScrollRect->ScrollToTop();
}

void MountShopPanel::ClosePanel() {
    if (IsPanelOpen()) view_->page.Close();
}

}  // namespace qs
