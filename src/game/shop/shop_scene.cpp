#include "game/shop/shop_scene.h"

#include "game/shop/ads/ads_scene.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/offers/energy_offers_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/popups/popup_offer_manager.h"

namespace qs {

void BuildShop(Node& root) {
    BuildAds(root);

    root.AddChild("PrivelageCardsManager").Add<PrivelageCardsManager>();

    root.AddChild("ShopManager").Add<ShopManager>();

    root.AddChild("BattlePassPanel").Add<BattlePassPanel>();

    root.AddChild("FundsManager").Add<FundsManager>();

    root.AddChild("EnergyOffersManager").Add<EnergyOffersManager>();

    root.AddChild("PopupOfferManager").Add<PopupOfferManager>();
}

}  // namespace qs
