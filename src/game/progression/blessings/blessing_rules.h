#pragma once

#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace qs {

enum class BlessingType { AddDamage, AddTroop, AddIncome };
BOOST_DESCRIBE_ENUM(BlessingType, AddDamage, AddTroop, AddIncome)

/// One row of assets/data/blessings.json.
struct BlessingData {
    std::string blessingName;
    BlessingType blessingType{};
    std::string blessingIcon;
    int defaultValue = 0;
    int valuePerLevel = 0;
    std::string valuePrefix;
    std::string valueSuffix;
    /// The gems for each activation of a day, and so their limit. The first is never charged.
    std::vector<int> activationCosts;
    /// The experience at which each level begins, ascending from 0.
    std::vector<int> levelTresholds;

    /// A percentage, or a number of troops.
    int ValueAt(int level) const { return defaultValue + level * valuePerLevel; }
    std::string ValueText(int level) const;
    /// -1 below the first threshold.
    int LevelOf(int experience) const;
    bool IsMaxLevel(int level) const { return level + 1 >= std::ssize(levelTresholds); }
};
BOOST_DESCRIBE_STRUCT(BlessingData, (),
                      (blessingName, blessingType, blessingIcon, defaultValue, valuePerLevel, valuePrefix, valueSuffix,
                       activationCosts, levelTresholds))

/// In the order of `BlessingType`.
std::span<const BlessingData> AllBlessings();

struct BlessingSaveData {
    BlessingType blessingType{};
    /// The first level number at which it is no longer active.
    int expiresAtLevel = 0;
    /// Its experience.
    int blessingProgression = 0;
    int dailyActivatedCount = 0;
    bool isFreeAvailable = false;

    int RemainingLevels(int levelNo) const;
};
BOOST_DESCRIBE_STRUCT(BlessingSaveData, (),
                      (blessingType, expiresAtLevel, blessingProgression, dailyActivatedCount, isFreeAvailable))

struct BlessingsSaveData {
    std::vector<BlessingSaveData> blessings;
    /// A server date, as "yyyy-MM-dd".
    std::string lastResetDate;

    void AppendMissing(bool isFreeAvailable);
    /// Starts the day's counts afresh unless that was done today, and tells whether it did.
    bool ResetIfNewDay(const std::string& today, bool isFreeAvailable);
};
BOOST_DESCRIBE_STRUCT(BlessingsSaveData, (), (blessings, lastResetDate))

/// What the privilege cards do for the blessings.
struct BlessingCardPerks {
    /// The first activation of a day needs no advert.
    bool isFreeAvailable = false;
    int experiencePerActivation = 1;
    int blessingCardDiscountPercent = 0;
    int skarvensCardDiscountPercent = 0;
    bool hasSkarvensCard = false;
    bool isSkarvensPremium = false;

    float PriceFactor() const;
};

/// What a blessing's label offers.
enum class BlessingOffer { Active, Free, Advert, Gems, DailyMax };

BlessingOffer OfferFor(const BlessingData& data, const BlessingSaveData& save, int levelNo);

/// Of the day's next activation.
int GemPrice(const BlessingData& data, const BlessingSaveData& save, const BlessingCardPerks& perks);

inline constexpr int LevelsPerActivation = 5;

/// Opens a fresh window of levels. A blessing at its last level gains no more experience.
void Activate(const BlessingData& data, BlessingSaveData& save, int levelNo, int experience);

}  // namespace qs
