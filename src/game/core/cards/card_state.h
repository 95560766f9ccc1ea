#pragma once

#include <string>

#include "game/core/cards/previlige_card_type.h"

namespace qs {

/// The stored key of whether the player owns a privilege card.
std::string CardSaveKey(PreviligeCardType cardType, PreviligeCardRarity cardRarity);

/// Whether the player owns a privilege card. It reads the save, so it answers before any `Init`; many features ask it.
bool IsPrivilegeCardActive(PreviligeCardType cardType, PreviligeCardRarity cardRarity = PreviligeCardRarity::Basic);

}  // namespace qs
