/*
 * Runs a shop page with two tabs, whose view is built at the first opening and kept from then on.
 * Init loads the purchase counters and listens for purchases, each of which saves them and
 * refreshes the badge. OpenPanel builds the view if there is none, shows the page, starts the
 * offers and refreshes the badge. The two lists fill the same area of the page, so ActivateTab
 * slides one in while it slides the other out.
 */
#include "game/companions/pets/pet_shop_manager.h"

#include "engine/base/assets.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/equipment/timed_offer_page.h"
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
/// A tab's list comes in from this far to its side, and the other leaves for twice as far to the other side.
constexpr float SlideFrom = 400, SlideSeconds = 0.4f, FadeSeconds = 0.2f;

/// The list that a tab shows, which slides and fades.
Ref<ScrollView> SlidingList(Node& body, std::string name, At at) {
    ScrollView& list = kit::Named(std::move(name), kit::ScrollGrid(body, ItemCell, 3, Theme::Gap, at));
    list.node().Add<CanvasGroup>();
    return list;
}

void SlideIn(ScrollView& list, float from) {
    Node& node = list.node();
    // A slide out still under way is stopped first, since its completion would deactivate the list
    // that is now coming in.
    Tween::KillAll(node);
    node.SetActive(true);
    CanvasGroup* group = node.Require<CanvasGroup>();
    if (!group) return;
    Tween::KillAll(*group);
    // SlideOut turned this off, so without it the returning list would take no taps.
    group->blocksRaycasts = true;
    // The lists span the page, so at rest they stand at 0.
    node.SetAnchoredPosition({from, node.AnchoredPosition().y});
    Tween::AnchoredMoveX(node, 0, SlideSeconds).SetEase(Ease::OutBack);
    Tween::Fade(*group, 1, FadeSeconds);
    list.ScrollToTop();
}

void SlideOut(ScrollView& list, float to) {
    Node& node = list.node();
    Tween::KillAll(node);
    CanvasGroup* group = node.Require<CanvasGroup>();
    if (!group) return;
    Tween::KillAll(*group);
    // The leaving list stays active until its move ends. As it shares its area with the other
    // list, it must stop catching taps at once.
    group->blocksRaycasts = false;
    Tween::Fade(*group, 0, FadeSeconds);
    // The list is deactivated at the end of the move and not of the fade, because the move is the
    // longer one, 0.4 seconds against 0.2.
    Tween::AnchoredMoveX(node, to, SlideSeconds).SetEase(Ease::OutBack).OnComplete(node, [&node] {
        node.SetActive(false);
    });
}

const SavedKey SavedKeys[] = {SavedKey::Carried({"PetTimedOffersPurchaseData", PetShopManager::SaveKey, ""})};

PetShopView BuildPetShopView(Node& layer) {
    PetShopView view{.page = TimedOfferPage(layer, "Pet Shop", Theme::Indigo, TabsHeight + 12)};
    Node& body = *view.page.panel.body;
    view.tabs = kit::Tabs(body, {"Market", "Offers"});
    view.offersExclamationMark = kit::Badge(*view.tabs->buttons[1]);
    const At list = view.page.ListArea();
    view.marketScrollRect = SlidingList(body, "Market", list);
    view.offersScrollRect = SlidingList(body, "Offers", list);
    return view;
}

}  // namespace

PetShopManager::PetShopManager() = default;
PetShopManager::~PetShopManager() = default;

const std::vector<TimedShopItem>& PetShopManager::Items() { return LoadAsset<std::vector<TimedShopItem>>(ItemsPath); }

void PetShopManager::Init() {
    // The counters are loaded before the listener is added, so that a purchase has loaded counters
    // to save.
    shop_.LoadTimedOffersFor(Items());
    TheEvents<CurrencyEvents>().OnTimedOfferPurchased.Add(this, [this] {
        shop_.SaveTimedOffersData();
        HandleOffersExclamation();
    });
}

void PetShopManager::HandleOffersExclamation() {
    // Before the first opening there is no badge to set; OpenPanel sets it once the view exists.
    if (view_) view_->offersExclamationMark->ToggleExlamation(AreAnyFreeRewardsClaimable());
}

void PetShopManager::Build() {
    // Needs the UIManager, which OpenPanel checks for before it calls this.
    view_ = std::make_unique<PetShopView>(BuildPetShopView(*UIManager::Instance()->panelsPanel));
    view_->page.panel.close->onClickBound.Add(this, &PetShopManager::ClosePanel);
    view_->tabs->onSelected.Add(this, &PetShopManager::ActivateTab);
    const auto& items = Items();
    for (int i = 0; i < Count(items); ++i) {
        // An item's place in the data decides its tab: item 8 is the market's last and item 9 the
        // first offer. The constructor of shop_ names places 9, 10 and 11, so reordering the data
        // changes the items those stand for.
        const Ref<ScrollView> list = i < FirstOffer ? view_->marketScrollRect : view_->offersScrollRect;
        shop_.AddTimedOffer(*list->content, items[i]);
    }
    // Matches activeTabIndex, which starts at 0, the market.
    view_->offersScrollRect->node().SetActive(false);
}

bool PetShopManager::IsPanelOpen() const { return view_ && view_->page.IsOpen(); }

void PetShopManager::OpenPanel() {
    if (IsPanelOpen() || !UIManager::Instance()) return;
    // activeTabIndex is not reset here, so the page comes back on the tab that was chosen last.
    if (!view_) Build();
    view_->page.Open();
    shop_.InitTimedOffers();
    kit::FitRows(*view_->marketScrollRect, ItemCell.y);
    kit::FitRows(*view_->offersScrollRect, ItemCell.y);
    HandleOffersExclamation();
    view_->marketScrollRect->ScrollToTop();
    view_->offersScrollRect->ScrollToTop();
}

void PetShopManager::ClosePanel() {
    if (IsPanelOpen()) view_->page.Close();
}

void PetShopManager::ActivateTab(int tabIndex) {
    if (!view_ || tabIndex == activeTabIndex || tabIndex < 0 || tabIndex > 1) return;
    // Set before Select, so that if selecting raises onSelected, the nested call ends at the check
    // above.
    activeTabIndex = tabIndex;
    view_->tabs->Select(tabIndex);
    // The offers lie to the right of the market.
    const float side = tabIndex == 1 ? 1.f : -1.f;
    // Going to the offers, they start at 400 and move to 0 while the market leaves for -800. Going
    // back, the market starts at -400 and the offers leave for 800.
    SlideIn(*(tabIndex == 0 ? view_->marketScrollRect : view_->offersScrollRect), side * SlideFrom);
    SlideOut(*(tabIndex == 0 ? view_->offersScrollRect : view_->marketScrollRect), -side * 2 * SlideFrom);
}

}  // namespace qs
