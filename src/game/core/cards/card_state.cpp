/*
 * Answers whether a privilege card is owned by loading its record under a key made from the card's
 * type and rarity. The list of all keys uses the same CardSaveKey, so the two cannot drift apart.
 */
#include "game/core/cards/card_state.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/storage/record.h"
#include "game/persistence/dynamic_prefs_registry.h"

namespace qs {
namespace {

struct CardState {
    bool IsActive = false;
};
BOOST_DESCRIBE_STRUCT(CardState, (), (IsActive))

/// By type, then rarity.
std::vector<std::string> AllCardSaveKeys() {
    std::vector<std::string> keys;
    for (const auto type : EnumValues<PreviligeCardType>()) {
        // None stands for no card, so it gets no key.
        if (type == PreviligeCardType::None) continue;
        for (const auto rarity : EnumValues<PreviligeCardRarity>()) keys.push_back(CardSaveKey(type, rarity));
    }
    return keys;
}

const PreviligeCardKeys CardKeys(AllCardSaveKeys);

}  // namespace

std::string CardSaveKey(PreviligeCardType cardType, PreviligeCardRarity cardRarity) {
    // Pets and Basic give "Card_Pets_Basic_Data". Renaming an enumerator changes the key, and
    // records saved under the old one are no longer found.
    return fmt::format("Card_{}_{}_Data", EnumName(cardType), EnumName(cardRarity));
}

bool IsPrivilegeCardActive(PreviligeCardType cardType, PreviligeCardRarity cardRarity) {
    return LoadRecord<CardState>(CardSaveKey(cardType, cardRarity)).IsActive;
}

}  // namespace qs
