#pragma once

#include <vector>

namespace qs {

class GameConfig;
struct FeaureUnlockData;
struct HeroData;
struct SkillData;
struct UpgradeData;

/// What a new era announces; null or empty where it has nothing. All of it points into the configuration.
struct EraUnlocks {
    const UpgradeData* upgrade = nullptr;
    std::vector<const SkillData*> skills;
    const HeroData* hero = nullptr;
    const FeaureUnlockData* feature = nullptr;
};

EraUnlocks FindEraUnlocks(const GameConfig& config, int eraIndex);

}  // namespace qs
