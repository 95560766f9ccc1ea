/*
 * Shows the no-ads button from a set level on and queues its popup at exactly that level.
 * BuildNoAdsButton makes the button and the manager, then Init decides whether the button stays,
 * and the event for disabled ads hides it later. Init needs noAdsButton bound, as hiding uses it
 * unchecked.
 */
#include "game/shop/offers/no_ads_manager.h"

#include "game/ads/ad_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/kit/kit.h"

namespace qs {

void NoAdsManager::Init() {
    // Once the offer is taken there is nothing left to offer.
    if (!Config().isLaunch || AdManager::AdsDisable() || !UsesNormalMetaSystems(CurrentGameMode())) return HideButton();
    const int level = LevelManager::Instance()->levelNo;
    // With the introduction at 20, level 19 hides the button, 20 shows it and queues the popup,
    // and 21 shows the button alone.
    if (level < noAdsIntruduceLevel) return HideButton();
    if (level == noAdsIntruduceLevel) OpenPanel();
    // Reached only when the button stays visible; the hidden cases above have nothing left to
    // hide.
    TheEvents<AppEvents>().OnAdsDisabled.Add(this, &NoAdsManager::HideButton);
}

void NoAdsManager::OpenPanel() { PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::NoAds); }

void NoAdsManager::HideButton() { noAdsButton->node().SetActive(false); }

void BuildNoAdsButton(Node& owner, Node& stack) {
    kit::TileButton& tile = kit::Named("NoAdsButton", kit::SideButton(stack, "ad", "No Ads"));
    kit::Icon(tile, "🚫", At::Center(76, 76, 0, 9));
    // The manager sits on the owner, not on the tile, so HideButton switches off the tile's node
    // and not the manager's.
    auto& manager = owner.Add<NoAdsManager>();
    manager.noAdsButton = tile;
    tile.onClickBound.Add(manager, &NoAdsManager::OpenPanel);
}

}  // namespace qs
