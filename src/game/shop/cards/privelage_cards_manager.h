#pragma once

#include "game/core/cards/previlige_card_type.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The thirty-day privilege cards.
// TODO(shop/cards): the offers, their purchase, daily claims and expiry.
class PrivelageCardsManager : public MonoSingleton<PrivelageCardsManager> {
public:
    void Init() {}

    /// Reads the save, so it answers before any `Init`.
    static bool IsCardActive(PreviligeCardType cardType, PreviligeCardRarity cardRarity = PreviligeCardRarity::Basic);
    /// Whether the Skarvens card on show has a daily reward waiting: the Premium once it is active, else the Basic.
    bool CanClaimDailyRewards() const;
    /// Pays the diamond card's bonus for the level that the last scene finished.
    void HandleOnDiamondLevelEndReached();
};

}  // namespace qs
