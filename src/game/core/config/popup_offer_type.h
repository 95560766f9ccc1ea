/*
 * Gives each kind of popup a value of its own, counted from zero, without reflected names to look
 * up.
 */
#pragma once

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

}  // namespace qs
