/*
 * Gathers from the config tables what one era announces. Skills are a list and take each match;
 * upgrade, hero and feature hold one row, so a rule picks among several matches.
 */
#include "game/progression/eras/era_unlocks.h"

#include "game/core/game_config.h"

namespace qs {
namespace {

/// Of those that need this era, the first that needs the fewest prestiges.
const UpgradeData* FindUpgrade(const GameConfig& config, int eraIndex) {
    const UpgradeData* found = nullptr;
    for (const auto* table : {&config.chapterUpgradeDatas, &config.prestigeUpgradeDatas}) {
        for (const UpgradeData& upgrade : *table) {
            if (upgrade.minimumRequiredEraLevel != eraIndex) continue;
            // The strict comparison keeps the earlier row on a tie, and chapter upgrades are
            // scanned first: with needs of 2, 0 and 0 the second row wins.
            if (!found || upgrade.minimumUnlockPrestigeLevel < found->minimumUnlockPrestigeLevel) found = &upgrade;
        }
    }
    return found;
}

}  // namespace

EraUnlocks FindEraUnlocks(const GameConfig& config, int eraIndex) {
    EraUnlocks unlocks;
    if (const UpgradeData* upgrade = FindUpgrade(config, eraIndex)) unlocks.upgrade = *upgrade;
    for (const SkillData& skill : config.skillDatas) {
        if (skill.unlockEraIndex == eraIndex) unlocks.skills.push_back(skill);
    }
    for (const HeroData& hero : config.heroDatas) {
        // The first match in table order is kept. A hero with isUseEraIndex off is passed over
        // even if its EraIndex matches.
        if (!unlocks.hero && hero.isUseEraIndex && hero.EraIndex == eraIndex) unlocks.hero = hero;
    }
    for (const FeaureUnlockData& feature : config.featureUnlockDatas) {
        if (!unlocks.feature && feature.showInChapterUnlocks && feature.unlockedEraIndex == eraIndex)
            unlocks.feature = feature;
    }
    return unlocks;
}

}  // namespace qs
