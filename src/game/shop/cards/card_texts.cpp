/*
 * Turns a card's kind, rarity and configured values into its title, icon name and benefit lines.
 * CardBenefits picks the record for the kind and rarity, then writes each line either as a plain
 * bonus or as a change from the baseline to the value with the card. The baseline must therefore
 * be taken without the card's own effect, or that effect would be counted twice. Numbers come from
 * the configuration except for a few starting values written straight into the texts.
 */
#include "game/shop/cards/card_texts.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/number_text.h"
#include "game/core/config/config_values.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

std::string CardTitle(PreviligeCardType type, PreviligeCardRarity rarity) {
    // Only the Skarvens title tells the rarity; a Basic and a Premium card of another kind share
    // one title.
    if (type == PreviligeCardType::Skarvens) return fmt::format("Skarvens Card: {}", EnumName(rarity));
    return fmt::format("{} Card", EnumName(type));
}

std::string CardIcon(PreviligeCardType type, PreviligeCardRarity rarity) {
    std::string icon = fmt::format("{}_card", EnumName(type));
    // The enum name is lowered to match the icon names: Raid gives raid_card, and a Premium
    // Skarvens card gives skarvens_card_premium. Renaming an enum value therefore changes the icon
    // that is looked up.
    std::ranges::transform(icon, icon.begin(), [](unsigned char c) { return std::tolower(c); });
    return rarity == PreviligeCardRarity::Premium ? icon + "_premium" : icon;
}

const SkarvensCardData& SkarvensData(const CardValues& cards, PreviligeCardRarity rarity) {
    // Whatever is not Premium gets the basic record.
    return rarity == PreviligeCardRarity::Premium ? cards.premiumSkarvensCardData : cards.basicSkarvensCardData;
}

std::vector<std::string> CardBenefits(PreviligeCardType type, PreviligeCardRarity rarity, const CardValues& cards,
                                      const CardBaseline& baseline) {
    const bool premium = rarity == PreviligeCardRarity::Premium;
    // Tags used by several of the kinds below; those needed by a single kind are made where they
    // are used.
    const std::string gems = SpriteTag(TextSprite::Gems), energy = SpriteTag(TextSprite::Energy),
                      clock = SpriteTag(TextSprite::Clock), diamonds = SpriteTag(TextSprite::Diamonds);
    switch (type) {
        case PreviligeCardType::None: break;
        case PreviligeCardType::Skarvens: {
            // Both rarities share these five lines and differ only in their numbers.
            const SkarvensCardData& data = SkarvensData(cards, rarity);
            return {fmt::format("Get {} {} at once", gems, data.receiveOnPurchaseGemsCount),
                    fmt::format("Claim {} {} Daily", gems, data.claimDailyGemsCount),
                    fmt::format("Claim {}{} Daily", energy, data.claimDailyEnergyCount),
                    fmt::format("Patrol Rewards: <color=green>+{}%</color>", data.patrolRewardsBonusPercent),
                    fmt::format("Blessings <color=green>-{}%</color> {}", data.blessingGemCostReductionPercent, gems)};
        }
        case PreviligeCardType::Prestige: {
            const PrestigeCardData& data = premium ? cards.premiumPrestigeCardData : cards.basicPrestigeCardData;
            // The last line shows the resulting requirement, not the reduction: a baseline of 10
            // levels and a reduction of 2 reads as 8.
            return {fmt::format("Earn <color=green>+{}% {}</color> on Each Prestige", data.prestigeRewardsBonusPercent,
                                SpriteTag(TextSprite::PrestigeToken)),
                    fmt::format("Earn {}{} After Prestige", energy, data.energyBonusPerPrestige),
                    fmt::format("Prestige after <color=green>{}</color> levels",
                                baseline.neededLevelsPerPrestige - data.neededLevelsPerPrestigeReduction)};
        }
        case PreviligeCardType::Diamond: {
            const DiamondCardData& data = premium ? cards.premiumDiamondCardData : cards.basicDiamondCardData;
            return {fmt::format("Start with {}{} for Each Era", data.eraStartDiamondCount, diamonds),
                    fmt::format("Earn {}{} for Each Prestige", data.diamondBonusPerPrestige, diamonds),
                    fmt::format("Earn {}{} at the start of Each Level", data.diamondBonusPerLevel, diamonds)};
        }
        case PreviligeCardType::Energy: {
            const EnergyCardData& data = premium ? cards.premiumEnergyCardData : cards.basicEnergyCardData;
            const int capacity = baseline.energyCapacity;
            const int minutes = baseline.energyRechargeMinutes;
            // Capacity is written as a full bar before and after: 20 with an increase of 10 gives
            // 20/20 > 30/30. The recharge reduction is already in minutes and is subtracted as it
            // is, so 12 with a reduction of 2 gives 12m > 10m.
            return {fmt::format("Get {}{} at once", energy, data.receiveOnPurchaseEnergyCount),
                    fmt::format("{}{}/{} > <color=green>{}/{}</color>", energy, capacity, capacity,
                                capacity + data.energyCapIncrease, capacity + data.energyCapIncrease),
                    fmt::format("{}{}m > <color=green>{}m</color>", clock, minutes,
                                minutes - data.energyReplenishTimeReduction)};
        }
        case PreviligeCardType::Raid: {
            // The rarity is not consulted from here down: Raid, Blessing, Mine and Pets each have
            // a single record.
            const RaidCardData& data = cards.basicRaidCardData;
            // The 2 free daily tickets are also written in both format strings below, so the three
            // places must change together. An increase of 1 gives 2 > 3, for both kinds of ticket.
            const int tickets = 2 + data.raidTicketCountIncrease;
            return {
                fmt::format("Raid damage <color=green>+{}%</color>", NumberText(data.gemAndPrestigeDamagePercent)),
                fmt::format("2{0} > <color=green>{1}</color>{0} daily", SpriteTag(TextSprite::GiantHuntTicket),
                            tickets),
                fmt::format("2{0} > <color=green>{1}</color>{0} daily", SpriteTag(TextSprite::BattleTicket), tickets)};
        }
        case PreviligeCardType::Blessing: {
            const BlessingCardData& data = cards.basicBlessingCardData;
            // The reduction is stored as a positive number and negated here, so 20 shows as -20%.
            // The Skarvens line has the minus sign in its text instead.
            return {fmt::format("Blessings <color=green>{}%</color> {}", -data.blessingGemCostReductionPercent, gems),
                    fmt::format("Blessing growth 1 > <color=green>{}</color>", 1 + data.blessingXPFillRateIncrement)};
        }
        case PreviligeCardType::Mine: {
            const MineCardData& data = cards.mineCardData;
            const int pickaxes = baseline.pickaxeCapacity;
            // Pickaxe times are held in seconds, unlike the energy ones, so the baseline and the
            // reduction are each divided by 60: 600 and 120 give 10m > 8m. A baseline that is not
            // a whole number of minutes is cut down, 90 seconds to 1m.
            const int minutes = static_cast<int>(baseline.pickaxeRegenSeconds / 60);
            return {fmt::format("{}{}/{} > <color=green>{}/{}</color>", SpriteTag(TextSprite::Pickaxe), pickaxes,
                                pickaxes, pickaxes + data.pickaxeCapIncrease, pickaxes + data.pickaxeCapIncrease),
                    fmt::format("{}{}m > <color=green>{}m</color>", clock, minutes,
                                minutes - data.pickAxeReplenishTimeReduction / 60)};
        }
        case PreviligeCardType::Pets: {
            const PetCardData& data = cards.petCardData;
            // The multipliers come from the configuration, while the pet slot line is fixed text.
            return {fmt::format("Pet and mount shop items <color=green>x{}</color>",
                                data.petShopDailyOffersRewardMultiplier),
                    fmt::format("Tower rewards <color=green>x{}</color>", data.towerRewardsMultiplier),
                    "Opens the third pet slot"};
        }
    }
    // Reached for None, which has no benefits, and for a value outside the enum.
    return {};
}

}  // namespace qs
