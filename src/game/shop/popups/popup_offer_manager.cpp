/*
 * Turns requests into popups, one on screen at a time. A request is looked up by type and either
 * opened or queued as a bare builder, so a waiting popup is built from the state at its turn. Each
 * close event pulls the next from the queue, first come first served.
 */
#include "game/shop/popups/popup_offer_manager.h"

#include "engine/scene/prefab.h"
#include "engine/ui/input.h"
#include "game/shop/popups/popup_offer.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

bool PopupOfferManager::AddPopupToQueue(PopupOfferType type) {
    requested.push_back(type);
    const PopupBuilder popup = TryGetPopupOffer(type);
    if (!popup) return false;
    if (isPopupShown) {
        PopupQueue.push_back(popup);
    } else {
        OpenPopup(popup);
    }
    return true;
}

PopupBuilder PopupOfferManager::TryGetPopupOffer(PopupOfferType type) const {
    const auto pair = std::ranges::find(popupOfferTypePairs, type, &PopupOfferTypePair::type);
    return pair == popupOfferTypePairs.end() ? nullptr : pair->popupPrefab;
}

void PopupOfferManager::OpenPopup(PopupBuilder popupPrefab) {
    PopupOffer& popup = Instantiate(popupPrefab, *UIManager::Instance()->popupPanel);
    isPopupShown = true;
    currentPopup = &popup;
    // Must be added before `YieldNextFromQueue`: that one may open the next popup and set the
    // flag, which this would then wrongly clear.
    popup.OnPopupClosed.Add(this, [this] { isPopupShown = false; });
    popup.OnPopupClosed.Add(this, &PopupOfferManager::YieldNextFromQueue);
    popup.OpenPopup();
}

void PopupOfferManager::YieldNextFromQueue() {
    if (PopupQueue.empty()) return;
    const PopupBuilder next = PopupQueue.front();
    PopupQueue.pop_front();
    // The tap that closed the one before did not ask for this one.
    Input::Unprompted([&] { OpenPopup(next); });
}

}  // namespace qs
