/*
 * Assembles the shop in the scene. It first fills in the links by which other screens reach the
 * shop, then adds the manager components under the root and puts the shop's buttons into a column
 * on the pre-run screen. The links look their singletons up when they are called, so they can be
 * set before those managers exist. The UI manager and the scene-start actions manager have to
 * exist before BuildShop runs; the navigation bar may be absent.
 */
#include "game/shop/shop_scene.h"

#include "game/shop/cards/daily_reward_panel.h"
#include "game/shop/cards/previlige_cards_ui_position_controller.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/shop/cards/ui_fly_3d_objects.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/funds/funds_panel_button.h"
#include "game/shop/offers/energy_offers_manager.h"
#include "game/shop/offers/gem_offers_manager.h"
#include "game/shop/offers/no_ads_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/pass_popups.h"
#include "game/shop/popups/offer_popups.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/shop/popups/scene_start_popups.h"
#include "game/shop/popups/starter_pack.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/shop_link.h"
#include "game/ui/navigation/tab_pages.h"
#include "game/ui/onboarding/scene_start_actions_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

/// The shop's own buttons on the pre-run screen stand in a column beside the right one, below the events and clear of
/// the pill under the gacha's tile on the shortest screen: the side columns are full by the fifth era.
Node& BuildShopStack() {
    UIManager& ui = *UIManager::Instance();
    Node& stack = kit::Named("ShopStack", kit::Column(ui.preGamePanel, 24, At::Right(104, 372, 132, 80)));
    // Registering the column itself covers the buttons that BuildShop adds to it later.
    ui.hideRaceUIs.push_back(stack);
    return stack;
}

}  // namespace

void BuildShop(Node& root) {
    TheShop() = {
        .openSection = [](ShopSectionType section) { ShopManager::Instance()->OpenPanel(section); },
        .queuePopup = [](PopupOfferType offer) { return PopupOfferManager::Instance()->AddPopupToQueue(offer); },
        .isBattlePassPurchased = [] { return BattlePassPanel::Instance()->IsBattlePassPurchased(); },
    };
    // Built ahead of the managers because the funds, no-ads and starter pack buttons are added to
    // it below, in that order.
    Node& buttons = BuildShopStack();

    root.AddChild("PrivelageCardsManager").Add<PrivelageCardsManager>();
    root.AddChild("PreviligeCardsUIPositionController").Add<PreviligeCardsUIPositionController>();
    root.AddChild("DailyRewardPanel").Add<DailyRewardPanel>();
    // Under the floating texts that tell what the diamonds paid.
    BuildDiamondBurst(*UIManager::Instance()->UISpacePanel).node().SetAsFirstSibling();

    root.AddChild("ShopManager").Add<ShopManager>();
    // Without a bar only the tab's link is skipped: the shop still opens through the openSection
    // link.
    if (const auto bar = NavigationBar::Instance()) {
        bar->pages.SetOpening(NavigationBar::ShopPage, OpenPanelOf<ShopManager>, ClosePanelOf<ShopManager>);
    }
    root.AddChild("GemOffersManager").Add<GemOffersManager>();

    BuildSeasonPass(root);

    root.AddChild("FundsManager").Add<FundsManager>();
    BuildFundsPanelButton(buttons);
    BuildNoAdsButton(root.AddChild("NoAdsManager"), buttons);

    root.AddChild("EnergyOffersManager").Add<EnergyOffersManager>();

    // The manager comes before the calls that add popups, and the reference is kept to own the
    // subscription at the end.
    auto& popups = root.AddChild("PopupOfferManager").Add<PopupOfferManager>();
    BuildStoneAgeOfferButton(buttons);
    AddOfferPopups();
    AddPassPopups();
    // This only subscribes. The popups are queued when the event is raised, by which time the
    // offer and pass popups have been added.
    SceneStartActionsManager::Instance()->OnPopupsDue.Add(popups, QueueSceneStartPopups);
}

}  // namespace qs
