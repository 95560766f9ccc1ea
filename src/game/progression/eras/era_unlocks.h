#pragma once

#include <optional>
#include <vector>

#include "game/core/config/feature_unlock.h"
#include "game/core/config/skill_data.h"
#include "game/heroes/collection/hero_data.h"
#include "game/progression/upgrades/upgrade_data.h"

namespace qs {

class GameConfig;

/// What a new era announces; none or empty where it has nothing. The rows are copies, as the celebration that shows
/// them lasts for many frames.
struct EraUnlocks {
    std::optional<UpgradeData> upgrade;
    std::vector<SkillData> skills;
    std::optional<HeroData> hero;
    std::optional<FeaureUnlockData> feature;
};

EraUnlocks FindEraUnlocks(const GameConfig& config, int eraIndex);

}  // namespace qs
