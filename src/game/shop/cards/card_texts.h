#pragma once

#include <string>
#include <vector>

#include "game/core/cards/previlige_card_type.h"

namespace qs {

struct CardValues;
struct SkarvensCardData;

/// What a card's texts compare against: the game without the card.
struct CardBaseline {
    int energyCapacity = 0;
    /// Minutes for one energy point.
    int energyRechargeMinutes = 0;
    int pickaxeCapacity = 0;
    float pickaxeRegenSeconds = 0;
    int neededLevelsPerPrestige = 0;
};

/// "Skarvens Card: Premium", "Prestige Card".
std::string CardTitle(PreviligeCardType type, PreviligeCardRarity rarity);
/// The icon of the card's picture.
std::string CardIcon(PreviligeCardType type, PreviligeCardRarity rarity);

/// The card's benefits, a line for each.
std::vector<std::string> CardBenefits(PreviligeCardType type, PreviligeCardRarity rarity, const CardValues& cards,
                                      const CardBaseline& baseline);

/// The Skarvens card's record of that rarity.
const SkarvensCardData& SkarvensData(const CardValues& cards, PreviligeCardRarity rarity);

}  // namespace qs
