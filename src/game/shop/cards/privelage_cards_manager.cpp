#include "game/shop/cards/privelage_cards_manager.h"

#include "engine/storage/record.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/shop/cards/card_rules.h"
#include "game/ui/effects/ui_fly_3d_objects.h"

namespace qs {
bool PrivelageCardsManager::IsCardActive(PreviligeCardType cardType, PreviligeCardRarity cardRarity) {
    return LoadRecord<CardOfferState>(CardSaveKey(cardType, cardRarity)).IsActive;
}

void PrivelageCardsManager::HandleOnDiamondLevelEndReached() {
    if (!GameManager::Instance()->UsesNormalMetaSystems() || !IsCardActive(PreviligeCardType::Diamond)) return;
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, Config().basicDiamondCardData.diamondBonusPerLevel,
                                             "basic_diamonds_bonus_per_level");
    UIFly3DObjects::Instance()->StartSpawn(static_cast<float>(Config().basicDiamondCardData.diamondBonusPerLevel));
}

}  // namespace qs
