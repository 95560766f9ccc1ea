#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <vector>

#include "game/core/currency/currency_type.h"

namespace qs {

/// When interstitials and the banner may show. Delays are seconds of play.
struct AdSettings {
    int addFreeDays = 0;
    bool resetInterTimerAfterRewardedVideo = false;
    float interAdCooldown = 0;
    float firstInterDelay = 0;
    int interFirstLevelToDisplay = 0;
    float firstBannerDelay = 0;
};
BOOST_DESCRIBE_STRUCT(AdSettings, (),
                      (addFreeDays, resetInterTimerAfterRewardedVideo, interAdCooldown, firstInterDelay,
                       interFirstLevelToDisplay, firstBannerDelay))

/// The tuning of one era, which can be replaced remotely.
struct ChapterConfig {
    int chapterIndex = 0;
    int levelEndLenght = 0;
    double levelEndHardnessMultiplier = 0;
    int desiredChapterCompleteLevelCount = 0;
    int desiredChapterPrestigeCount = 0;
    double anvilCostMultiplier = 0;
    double incrementalCostMultiplier = 0;
    double overallHardnessMultiplier = 0;
    double overallCostMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterConfig, (),
                      (chapterIndex, levelEndLenght, levelEndHardnessMultiplier, desiredChapterCompleteLevelCount,
                       desiredChapterPrestigeCount, anvilCostMultiplier, incrementalCostMultiplier,
                       overallHardnessMultiplier, overallCostMultiplier))

/// The tuning of all eras.
struct ChapterSettings {
    ChapterConfig defaultChapterConfig;
    /// By era index. An era without an entry of its own, or with a null one, takes the default.
    std::vector<std::optional<ChapterConfig>> chapterConfigs;
};
BOOST_DESCRIBE_STRUCT(ChapterSettings, (), (defaultChapterConfig, chapterConfigs))

/// How much energy a player holds and how fast it returns.
struct EnergySettings {
    int defaultEnergy = 0;
    int maxEnergy = 0;
    float energyRechargeTime = 0;  ///< seconds a point
    int eraFinishEnergyRewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(EnergySettings, (), (defaultEnergy, maxEnergy, energyRechargeTime, eraFinishEnergyRewardAmount))

/// How pickaxes return.
struct MineSettings {
    int pickaxeMax = 50;
    int pickaxeRegenAmount = 1;
    float pickaxeRegenIntervalSec = 600;
    bool pickaxeRegenWhileOffline = true;
};
BOOST_DESCRIBE_STRUCT(MineSettings, (),
                      (pickaxeMax, pickaxeRegenAmount, pickaxeRegenIntervalSec, pickaxeRegenWhileOffline))

/// The prices and contents of the mine's shop.
struct MineOfferSettings {
    int smallPackGemCost = 150;
    int mediumPackGemCost = 600;
    int largePackGemCost = 2500;
    int smallPackPickaxeReward = 40;
    int mediumPackPickaxeReward = 240;
    int largePackPickaxeReward = 500;
    int superMineBundlePickaxeCount = 1000;
    int superMineBundleDrillCount = 10;
    int superMineBundleDynamiteCount = 10;
};
BOOST_DESCRIBE_STRUCT(MineOfferSettings, (),
                      (smallPackGemCost, mediumPackGemCost, largePackGemCost, smallPackPickaxeReward,
                       mediumPackPickaxeReward, largePackPickaxeReward, superMineBundlePickaxeCount,
                       superMineBundleDrillCount, superMineBundleDynamiteCount))

/// The idle income of one currency.
struct CurrencyData {
    CurrencyType currencyType{};
    float incomePerSecond = 0;
    float incomePerHour = 0;
    float chapterBaseIncome = 0;
    std::vector<int> maxIncomeDuration;  ///< hours, minutes, seconds
};
BOOST_DESCRIBE_STRUCT(CurrencyData, (),
                      (currencyType, incomePerSecond, incomePerHour, chapterBaseIncome, maxIncomeDuration))

}  // namespace qs
