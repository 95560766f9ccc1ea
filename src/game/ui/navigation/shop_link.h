#pragma once

#include "game/core/config/popup_offer_type.h"
#include "game/core/config/shop_section_type.h"

namespace qs {

/// What the screens of other features ask of the shop, which answers from its scene builder. Unanswered, there is
/// no shop: nothing opens, no popup is queued and no pass is bought.
struct ShopFront {
    /// Opens the shop's panel at a section.
    void (*openSection)(ShopSectionType section) = [](ShopSectionType) {};
    /// Queues the popup of an offer, to show once those before it have closed; false when it is not queued.
    bool (*queuePopup)(PopupOfferType offer) = [](PopupOfferType) { return false; };
    /// Whether the player has bought the season pass.
    bool (*isBattlePassPurchased)() = [] { return false; };
};

ShopFront& TheShop();

/// Sends the player to a section of the shop, with its tab lit. Close your own panel first.
void GoToShop(ShopSectionType section);

}  // namespace qs
