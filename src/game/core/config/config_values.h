/*
 * Holds the design's tuning numbers and short lists as plain aggregates whose members are
 * described for reflection, so that generic code can fill them by name. CardValues is a base of
 * ConfigValues and is named in its descriptor, so the card records read as direct members beside
 * the rest. The initialisers here stand until something writes over them. SetUpRemoteConfig does
 * so for some members, by way of a GameConfig.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/core/config/card_data.h"
#include "game/core/config/config_records.h"
#include "game/core/config/feature_unlock.h"
#include "game/core/config/offer_settings.h"

namespace qs {

/// What the privilege cards give.
struct CardValues {
    // The cards with two rarities come as basic and premium pairs. SetUpRemoteConfig can replace
    // each of these eight records, one key to a record.
    SkarvensCardData basicSkarvensCardData;
    SkarvensCardData premiumSkarvensCardData;
    EnergyCardData basicEnergyCardData;
    EnergyCardData premiumEnergyCardData;
    DiamondCardData basicDiamondCardData;
    DiamondCardData premiumDiamondCardData;
    PrestigeCardData basicPrestigeCardData;
    PrestigeCardData premiumPrestigeCardData;
    // This record and the three below have no remote key in SetUpRemoteConfig, so remote tuning
    // leaves them alone.
    RaidCardData basicRaidCardData;
    BlessingCardData basicBlessingCardData;
    MineCardData mineCardData;
    PetCardData petCardData;
};
// A new member has to be added to this list too. Without it the struct still compiles, but
// reflection does not see the member.
BOOST_DESCRIBE_STRUCT(CardValues, (),
                      (basicSkarvensCardData, premiumSkarvensCardData, basicEnergyCardData, premiumEnergyCardData,
                       basicDiamondCardData, premiumDiamondCardData, basicPrestigeCardData, premiumPrestigeCardData,
                       basicRaidCardData, basicBlessingCardData, mineCardData, petCardData))

/// The numbers and short lists of the design, as assets/data/game_config.json holds them.
struct ConfigValues : CardValues {
    bool isLaunch = false;
    bool debuggerEnabled = false;
    /// How many of the last level templates repeat once all have been played.
    int loopOffsetFromLastLevel = 1;
    // SetUpRemoteConfig passes the present value as the fallback, so this one stays when there is
    // no remote value.
    int serverTimeSecondsOffset = 0;
    int raceLeaderboardTournamentId = 1;
    /// The early unlocks of the remote configuration expect pets at position 6 and mounts at 7.
    std::vector<FeaureUnlockData> featureUnlockDatas;

    // One for each rarity
    std::vector<Color> rarityColors;
    std::vector<Color> rarityTextColors;
    std::vector<Color> rarityMaterials;  ///< the tint of a gate's frame

    EnergySettings energySettings;
    AdSettings adSettings;
    GemOfferSettings gemOfferSettings;
    EnergyOfferSettings energyOfferSettings;
    MineSettings mineSettings;
    MineOfferSettings mineOfferSettings;
    // The remote key "chapter_configurations" replaces this record whole, with the default and
    // every era's entry. The race's settings below are not touched by it.
    ChapterSettings chapterSettings;
    ChapterSettings raceChapterSettings;

    // The road
    float craftGateBaseBarHealth = 0;
    float coinGateBaseBarHealth = 0;
    float coinGateHealthFactorPerLevel = 0;
    std::vector<int> levelEndBlockHealths;

    // The evolve bar
    std::vector<float> thresholds;
    std::vector<int> evolveLevelDamages;

    // The pre-run upgrades
    int incrementalStartValue = 0;
    int incrementalIncrementStartValue = 0;
    int incrementalIncrementPerLevelValue = 0;
    std::vector<float> incrementalPriceMultipliers;
    std::vector<bool> isProgresive;

    // Prestige
    int neededLevelsPerPrestige = 0;
    std::vector<int> upgradeAmountsNeededForMarketTierUpgrade;
    std::vector<std::string> prestigeNextTierUpgradeTexts;

    // The anvil
    int anvilPriceStartValue = 0;
    int anvilPriceIncrementStartValue = 0;
    int anvilPriceIncrementPerLevelValue = 0;
    std::vector<int> anvilCraftingThresholds;

    int talentGemCostPerMinute = 6;

    // Patrol
    int patrolUnlockTimeLineIndex = 0;
    int fastPatrolAmount = 0;
    int fastPatrolDailyMaxHour = 0;
    std::vector<CurrencyData> currencies;
};
// The second argument names the base. Without it, code that walks the described members of
// ConfigValues would have no way to reach the card records.
BOOST_DESCRIBE_STRUCT(ConfigValues, (CardValues),
                      (isLaunch, debuggerEnabled, loopOffsetFromLastLevel, serverTimeSecondsOffset,
                       raceLeaderboardTournamentId, featureUnlockDatas, rarityColors, rarityTextColors, rarityMaterials,
                       energySettings, adSettings, gemOfferSettings, energyOfferSettings, mineSettings,
                       mineOfferSettings, chapterSettings, raceChapterSettings, craftGateBaseBarHealth,
                       coinGateBaseBarHealth, coinGateHealthFactorPerLevel, levelEndBlockHealths, thresholds,
                       evolveLevelDamages, incrementalStartValue, incrementalIncrementStartValue,
                       incrementalIncrementPerLevelValue, incrementalPriceMultipliers, isProgresive,
                       neededLevelsPerPrestige, upgradeAmountsNeededForMarketTierUpgrade, prestigeNextTierUpgradeTexts,
                       anvilPriceStartValue, anvilPriceIncrementStartValue, anvilPriceIncrementPerLevelValue,
                       anvilCraftingThresholds, talentGemCostPerMinute, patrolUnlockTimeLineIndex, fastPatrolAmount,
                       fastPatrolDailyMaxHour, currencies))

}  // namespace qs
