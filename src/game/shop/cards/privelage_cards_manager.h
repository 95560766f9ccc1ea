#pragma once

#include <vector>

#include "engine/base/object.h"
#include "game/core/cards/previlige_card_type.h"
#include "game/core/mono_singleton.h"

namespace qs {

class PreviligeCardOffer;

/// The privilege cards of thirty or fifteen days: their expiry, the offers on show and the diamond card's bonus.
class PrivelageCardsManager : public MonoSingleton<PrivelageCardsManager> {
public:
    /// The offers on show, for lookups.
    std::vector<Ref<PreviligeCardOffer>> cardOffers;

    /// Ends the cards whose days are over, whether or not an offer of theirs is on show in this scene.
    void Init();
    void AddCardOffer(PreviligeCardOffer& offer);
    /// Null when none is on show.
    PreviligeCardOffer* GetCardOffer(PreviligeCardType cardType, PreviligeCardRarity cardRarity) const;

    /// Reads the save, so it answers before any `Init`.
    static bool IsCardActive(PreviligeCardType cardType, PreviligeCardRarity cardRarity = PreviligeCardRarity::Basic);
    /// Hours left of a card, fractional, from the save; 0 for one that is not active.
    static double GetRemainingHours(PreviligeCardType cardType, PreviligeCardRarity cardRarity);
    /// Whether the Skarvens card on show has a daily reward waiting: the Premium once it is active, else the Basic.
    bool CanClaimDailyRewards() const;
    /// Pays the diamond card's bonus for the level that the last scene finished.
    void HandleOnDiamondLevelEndReached();
};

}  // namespace qs
