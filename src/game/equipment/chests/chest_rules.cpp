/*
 * Works out what gear chests cost, yield and say on their buttons, from a config row and counts
 * that the caller passes in. Nothing is kept here between calls: the caller counts the openings
 * and makes the roll. OpeningYield picks a reward type, and ChestRewardItem turns that type into
 * the item to grant.
 */
#include "game/equipment/chests/chest_rules.h"

#include "game/core/time/server_day.h"
#include "game/ui/kit/text_sprite.h"

#include <algorithm>

#include <fmt/format.h>

namespace qs {

// The claim is cleared just when MoveOnToLaterDay reports a move, so a chest claimed today stays
// claimed.
bool ChestSaveData::ResetIfNewDay(const std::string& today) {
    if (!MoveOnToLaterDay(lastFreeChestResetDate, today)) return false;
    freeClaimed = false;
    return true;
}

int GearStonesOf(ChestType chestType) { return chestType == ChestType::Epic ? 15 : 5; }

GrantedItem ChestRewardItem(ChestRewardType rewardType, ChestType chestType, int gearID) {
    switch (rewardType) {
        case ChestRewardType::BaseGear: return GrantedItem::Gear(gearID, Rarity::Base);
        case ChestRewardType::CommonGear: return GrantedItem::Gear(gearID, Rarity::Common);
        case ChestRewardType::RareGear: return GrantedItem::Gear(gearID, Rarity::Rare);
        case ChestRewardType::EpicGear: return GrantedItem::Gear(gearID, Rarity::Epic);
        case ChestRewardType::Item: return GrantedItem::Of(CurrencyType::GearStone, GearStonesOf(chestType));
    }
    // Reached only by a number outside the enumerators, since the switch returns for each of them.
    return GrantedItem::Gear(gearID, Rarity::Common);
}

// Reads the rarity off a throwaway item, so the mapping stands in one switch; the chest type and
// the -1 are fillers.
Rarity RarityOf(ChestRewardType rewardType) { return ChestRewardItem(rewardType, ChestType::Rare, -1).rarity; }

int ChestsPerTap(int keys, bool isTutorialOpening) {
    // No keys still open one chest, 4 keys open 4, and 12 open 10.
    return isTutorialOpening ? 1 : std::clamp(keys, 1, MaxChestsPerTap);
}

std::string PurchaseText(ChestType chestType, int keys, int gemCost) {
    if (keys <= 0) return fmt::format("{} {}", SpriteTag(TextSprite::Gems), gemCost);
    // The count first, then what one tap opens: twelve keys read 12/10.
    return fmt::format("{} {}/{}",
                       SpriteTag(chestType == ChestType::Epic ? TextSprite::EpicChestKey : TextSprite::RareChestKey),
                       keys, std::min(keys, MaxChestsPerTap));
}

std::optional<ChestRewardType> OpeningYield(const ChestConfig& config, int openCount, float roll) {
    // The guarantee goes before the roll: with 10 set, openings 10 and 20 ignore `roll`. The test
    // for 1 also keeps the remainder from dividing by zero.
    if (config.guaranteeEveryOpens >= 1 && openCount % config.guaranteeEveryOpens == 0)
        return config.guaranteeRewardType;
    float sum = 0;
    for (const ChestRewardChance& entry : config.rewardChances) {
        sum += entry.chance;
        // With chances 0.6, 0.3 and 0.1, a roll of 0.7 passes the sum 0.6 and stops at 0.9, the
        // second entry.
        if (sum >= roll) return entry.rewardType;
    }
    return std::nullopt;
}

std::optional<int> OpensUntilGuarantee(const ChestConfig& config, int openCount) {
    if (config.guaranteeEveryOpens < 1) return std::nullopt;
    // Ranges from 1 to the full interval, never 0: with 10 set, 7 openings leave 3, and 10 leave
    // 10 again.
    return config.guaranteeEveryOpens - openCount % config.guaranteeEveryOpens;
}

std::string GuaranteeText(const ChestConfig& config, int openCount) {
    const std::optional<int> remaining = OpensUntilGuarantee(config, openCount);
    if (!remaining) return "";
    // The words are fixed: the Rare chest guarantees Common gear and the Epic chest Epic gear.
    if (config.chestType == ChestType::Epic)
        return fmt::format("Guaranteed<color=#FD00FF> Epic</color> gear\nin<color=yellow> {}</color> opens",
                           *remaining);
    return fmt::format("Guaranteed<color=green> Common</color> gear\nin<color=yellow> {}</color> opens", *remaining);
}

const ChestConfig* FindChestConfig(const std::vector<ChestConfig>& configs, ChestType chestType) {
    const auto found = std::ranges::find(configs, chestType, &ChestConfig::chestType);
    // Points into the caller's vector, so it lasts only until that vector changes or goes; null
    // when no row matches.
    return found == configs.end() ? nullptr : &*found;
}

}  // namespace qs
