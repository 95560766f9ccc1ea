#pragma once

#include <boost/describe.hpp>

namespace qs {

/// What a Skarvens privilege card gives.
struct SkarvensCardData {
    int receiveOnPurchaseGemsCount = 0;
    int claimDailyGemsCount = 0;
    int patrolRewardsBonusPercent = 0;
    int claimDailyEnergyCount = 0;
    int blessingGemCostReductionPercent = 0;
};
BOOST_DESCRIBE_STRUCT(SkarvensCardData, (),
                      (receiveOnPurchaseGemsCount, claimDailyGemsCount, patrolRewardsBonusPercent,
                       claimDailyEnergyCount, blessingGemCostReductionPercent))

/// What an Energy privilege card gives.
struct EnergyCardData {
    int energyCapIncrease = 0;
    int energyReplenishTimeReduction = 0;  ///< minutes
    int receiveOnPurchaseEnergyCount = 0;
};
BOOST_DESCRIBE_STRUCT(EnergyCardData, (),
                      (energyCapIncrease, energyReplenishTimeReduction, receiveOnPurchaseEnergyCount))

/// What the Mine privilege card gives.
struct MineCardData {
    int pickaxeCapIncrease = 0;
    int pickAxeReplenishTimeReduction = 0;
};
BOOST_DESCRIBE_STRUCT(MineCardData, (), (pickaxeCapIncrease, pickAxeReplenishTimeReduction))

/// What a Diamond privilege card gives.
struct DiamondCardData {
    int eraStartDiamondCount = 0;
    int diamondBonusPerPrestige = 0;
    int diamondBonusPerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(DiamondCardData, (), (eraStartDiamondCount, diamondBonusPerPrestige, diamondBonusPerLevel))

/// What a Prestige privilege card gives.
struct PrestigeCardData {
    int prestigeRewardsBonusPercent = 0;
    int energyBonusPerPrestige = 0;
    int neededLevelsPerPrestigeReduction = 0;
    int patrolPrestigeRewardsPercent = 0;
};
BOOST_DESCRIBE_STRUCT(PrestigeCardData, (),
                      (prestigeRewardsBonusPercent, energyBonusPerPrestige, neededLevelsPerPrestigeReduction,
                       patrolPrestigeRewardsPercent))

/// What the Raid privilege card gives.
struct RaidCardData {
    float gemAndPrestigeDamagePercent = 0;
    int raidTicketCountIncrease = 0;
};
BOOST_DESCRIBE_STRUCT(RaidCardData, (), (gemAndPrestigeDamagePercent, raidTicketCountIncrease))

/// What the Blessing privilege card gives.
struct BlessingCardData {
    int blessingGemCostReductionPercent = 0;
    int blessingXPFillRateIncrement = 0;
};
BOOST_DESCRIBE_STRUCT(BlessingCardData, (), (blessingGemCostReductionPercent, blessingXPFillRateIncrement))

/// What the Pets privilege card gives.
struct PetCardData {
    int towerRewardsMultiplier = 0;
    int petShopDailyOffersRewardMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(PetCardData, (), (towerRewardsMultiplier, petShopDailyOffersRewardMultiplier))

}  // namespace qs
