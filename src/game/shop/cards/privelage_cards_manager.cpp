/*
 * Works from the saved card records, so its answers do not depend on an offer being on show.
 * `Init` writes expiries back to the save, while the queries read it afresh on each call. The list
 * of offers serves only lookups by type and rarity.
 */
#include "game/shop/cards/privelage_cards_manager.h"

#include "engine/base/enum_names.h"
#include "engine/storage/record.h"
#include "game/core/cards/card_state.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/shop/cards/card_rules.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/shop/cards/ui_fly_3d_objects.h"

namespace qs {

void PrivelageCardsManager::Init() {
    // Taken once, so all cards are judged against the same moment.
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    for (const auto type : EnumValues<PreviligeCardType>()) {
        if (type == PreviligeCardType::None) continue;
        for (const auto rarity : EnumValues<PreviligeCardRarity>()) {
            const std::string key = CardSaveKey(type, rarity);
            // Cards without a record are skipped, so the sweep creates none, and a record is
            // written back only when its card has just ended.
            auto state = TryLoadRecord<CardOfferState>(key);
            if (state && state->ExpireIfDue(CardDays(type), now)) SaveRecord(key, *state);
        }
    }
    // Follows the sweep, so whatever this reads from the save already has the expired cards ended.
    Config().InitPrestigeCardData();
}

// Entries are not removed here when an offer goes away, so a reader must test each reference, as
// `GetCardOffer` does.
void PrivelageCardsManager::AddCardOffer(PreviligeCardOffer& offer) { cardOffers.emplace_back(&offer); }

PreviligeCardOffer* PrivelageCardsManager::GetCardOffer(PreviligeCardType cardType,
                                                        PreviligeCardRarity cardRarity) const {
    // One card can have several offers, in the list and on a tile; the first one registered that
    // still exists is returned.
    for (const auto& offer : cardOffers) {
        if (offer && offer->cardType == cardType && offer->cardRarity == cardRarity) return offer.Get();
    }
    return nullptr;
}

bool PrivelageCardsManager::IsCardActive(PreviligeCardType cardType, PreviligeCardRarity cardRarity) {
    return IsPrivilegeCardActive(cardType, cardRarity);
}

double PrivelageCardsManager::GetRemainingHours(PreviligeCardType cardType, PreviligeCardRarity cardRarity) {
    return LoadRecord<CardOfferState>(CardSaveKey(cardType, cardRarity))
        .RemainingHours(CardDays(cardType), TimeManager::GetCurrentServerDateTime());
}

bool PrivelageCardsManager::CanClaimDailyRewards() const {
    using enum PreviligeCardRarity;
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    const auto premium = LoadRecord<CardOfferState>(CardSaveKey(PreviligeCardType::Skarvens, Premium));
    CardOfferState shown =
        premium.IsActive ? premium : LoadRecord<CardOfferState>(CardSaveKey(PreviligeCardType::Skarvens, Basic));
    // Applied to a local copy and not saved: a card past its days counts as ended for this answer,
    // while the record is left to `Init` and the offers.
    shown.ExpireIfDue(CardDays(PreviligeCardType::Skarvens), now);
    return shown.CanClaimDailyRewards(now);
}

// Nothing is paid in a mode without the normal meta systems or without an active Basic Diamond
// card. The currency is added at once, and the burst that follows takes the same amount for its
// text.
void PrivelageCardsManager::HandleOnDiamondLevelEndReached() {
    if (!UsesNormalMetaSystems(CurrentGameMode()) || !IsCardActive(PreviligeCardType::Diamond)) return;
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, Config().basicDiamondCardData.diamondBonusPerLevel,
                                             "basic_diamonds_bonus_per_level");
    UIFly3DObjects::Instance()->StartSpawn(static_cast<float>(Config().basicDiamondCardData.diamondBonusPerLevel));
}

}  // namespace qs
