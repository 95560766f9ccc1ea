#pragma once

#include <deque>
#include <vector>

#include "game/core/config/popup_offer_type.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Node;
class PopupOffer;

/// Builds a popup's live copy on the layer of popups.
using PopupBuilder = PopupOffer& (*)(Node& layer);

struct PopupOfferTypePair {
    PopupOfferType type{};
    PopupBuilder popupPrefab = nullptr;
};

/// Shows offers and reminders one at a time: a request opens its popup at once, or queues it behind the one on
/// screen.
class PopupOfferManager : public MonoSingleton<PopupOfferManager> {
public:
    /// Every request, shown or not, in order.
    std::vector<PopupOfferType> requested;
    std::vector<PopupOfferTypePair> popupOfferTypePairs;
    bool isPopupShown = false;
    /// The popup opened last; none once it has gone.
    Ref<PopupOffer> currentPopup;

    void AddPopupType(PopupOfferType type, PopupBuilder popupPrefab) {
        popupOfferTypePairs.push_back({type, popupPrefab});
    }

    /// False when no popup of that type exists.
    bool AddPopupToQueue(PopupOfferType type);
    PopupBuilder TryGetPopupOffer(PopupOfferType type) const;

private:
    void OpenPopup(PopupBuilder popupPrefab);
    void YieldNextFromQueue();

    std::deque<PopupBuilder> PopupQueue;
};

}  // namespace qs
