#include "game/core/cards/card_state.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/storage/record.h"

namespace qs {
namespace {

struct CardState {
    bool IsActive = false;
};
BOOST_DESCRIBE_STRUCT(CardState, (), (IsActive))

}  // namespace

std::string CardSaveKey(PreviligeCardType cardType, PreviligeCardRarity cardRarity) {
    return fmt::format("Card_{}_{}_Data", EnumName(cardType), EnumName(cardRarity));
}

bool IsPrivilegeCardActive(PreviligeCardType cardType, PreviligeCardRarity cardRarity) {
    return LoadRecord<CardState>(CardSaveKey(cardType, cardRarity)).IsActive;
}

}  // namespace qs
