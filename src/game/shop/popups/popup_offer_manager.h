#pragma once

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
// TODO(shop/popups): the popups and their queue.
class PopupOfferManager : public MonoSingleton<PopupOfferManager> {
public:
    /// False when no popup of that type exists.
    bool AddPopupToQueue(PopupOfferType /*type*/) { return false; }
};

}  // namespace qs
