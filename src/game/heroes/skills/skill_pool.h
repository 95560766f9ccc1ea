#pragma once

#include <optional>
#include <vector>

#include "game/core/config/skill_data.h"

namespace qs {

/// With this era come the heroes. The damage and income cards go, and the areas gain a step.
inline constexpr int HeroSkillsEraIndex = 5;

/// What one draw asks for.
struct SkillDraw {
    SkillRarity rarity{};
    int eraIndex = 0;
    bool isFirstArea = true;
};

/// Takes a fitting card out of the pool at random. Without one it gives the rarity's backup card, if that exists.
std::optional<SkillData> DrawSkill(std::vector<SkillData>& pool, const std::vector<SkillData>& backups, SkillDraw draw);

/// Drops the cards that an era has outgrown.
void RemoveRetiredSkills(std::vector<SkillData>& skills, int eraIndex);
/// Drops all but the two kinds that the game's first level teaches.
void KeepFirstLevelSkills(std::vector<SkillData>& skills);
/// Unlocked cards by rarity, then locked ones by era.
void SortSkillsForDisplay(std::vector<SkillData>& skills, int eraIndex);

/// One card for each rarity, which never runs out.
const std::vector<SkillData>& BackupSkills();

}  // namespace qs
