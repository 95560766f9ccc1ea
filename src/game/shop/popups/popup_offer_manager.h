#pragma once

#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

enum class PopupOfferType {
    StarterPack,
    NoAds,
    FortuneWheel,
    BattlePassPremium,
    GemTopUpOffers,
    SkarvenCardsOffer,
    PrestigeCardsOffer,
    TalentQueueUnlockPopup,
    GoToMinePopup,
    PetCardPopup,
    SkarvensPassExclusive,
    SkarvensPassBundle,
    SkarvensPassNewSeason,
    RaceEndRewards,
    RaceJoin,
    LastSprint,
};

/// Shows offers and reminders, one at a time.
// TODO(shop/popups): the popups and their queue. Only tests read `requested`.
class PopupOfferManager : public MonoSingleton<PopupOfferManager> {
public:
    std::vector<PopupOfferType> requested;

    /// False when no popup of that type exists.
    bool AddPopupToQueue(PopupOfferType type) {
        requested.push_back(type);
        return false;
    }
};

}  // namespace qs
