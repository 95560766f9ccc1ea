#pragma once

#include "engine/base/event.h"

namespace qs {

enum class CurrencyType;
enum class PreviligeCardRarity;
enum class PreviligeCardType;

/// Currencies, energy, the shop and what is bought.
struct CurrencyEvents {
    // Shop
    Event<bool> OnShopPanelOpenStateChanged;  ///< isOpen
    Event<int> OnShopTabChanged;              ///< tabIndex

    // Currencies
    Event<> OnTemporaryCurrencyCollected;  ///< nothing raises or hears it yet
    Event<> OnDiamondsSpent;
    Event<> OnDiamondsAdded;
    Event<int> OnDiamondCollected;  ///< diamonds
    Event<> OnCurrencyCountChanged;
    Event<CurrencyType, int> OnCurrencyCountChangedByType;  ///< count
    Event<CurrencyType, int> OnCurrencyCountSpent;          ///< amount
    Event<> OnSkipItAdded;                                  ///< nothing raises or hears it yet
    Event<> OnSkipItSpent;                                  ///< nothing raises or hears it yet

    // Offers
    Event<> OnTimedOfferPurchased;

    // Energy
    Event<int, int> OnEnergyChanged;  ///< currentEnergy, maxEnergy

    // Purchases
    Event<PreviligeCardType, PreviligeCardRarity> OnIAPProductPurchased;
    Event<> OnBattlePassPurchased;
    Event<> OnExclusivePassPurchased;
    Event<> OnFundPurchased;
    Event<PreviligeCardType, PreviligeCardRarity> OnPriviligeCardPurchased;
};

}  // namespace qs
