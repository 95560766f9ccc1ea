#include "game/shop/cards/privelage_cards_manager.h"

#include "engine/storage/record.h"
#include "game/core/cards/card_state.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/shop/cards/card_rules.h"
#include "game/shop/cards/ui_fly_3d_objects.h"

namespace qs {

bool PrivelageCardsManager::IsCardActive(PreviligeCardType cardType, PreviligeCardRarity cardRarity) {
    return IsPrivilegeCardActive(cardType, cardRarity);
}

bool PrivelageCardsManager::CanClaimDailyRewards() const {
    using enum PreviligeCardRarity;
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    const auto premium = LoadRecord<CardOfferState>(CardSaveKey(PreviligeCardType::Skarvens, Premium));
    CardOfferState shown =
        premium.IsActive ? premium : LoadRecord<CardOfferState>(CardSaveKey(PreviligeCardType::Skarvens, Basic));
    shown.ExpireIfDue(CardDays(PreviligeCardType::Skarvens), now);
    return shown.CanClaimDailyRewards(now);
}

void PrivelageCardsManager::HandleOnDiamondLevelEndReached() {
    if (!GameManager::Instance()->UsesNormalMetaSystems() || !IsCardActive(PreviligeCardType::Diamond)) return;
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, Config().basicDiamondCardData.diamondBonusPerLevel,
                                             "basic_diamonds_bonus_per_level");
    UIFly3DObjects::Instance()->StartSpawn(static_cast<float>(Config().basicDiamondCardData.diamondBonusPerLevel));
}

}  // namespace qs
