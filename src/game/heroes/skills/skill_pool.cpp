/*
 * Chooses, prunes and orders cards in vectors that the caller owns. DrawSkill removes the card it
 * gives from the pool, so the same entry cannot come twice, and turns to the backups when nothing
 * fits.
 */
#include "game/heroes/skills/skill_pool.h"

#include <algorithm>
#include <tuple>

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "game/core/asset_kinds.h"
#include "game/core/config/skill_data.h"

namespace qs {

constexpr std::string_view BackupSkillsPath = "data/backup_skills.json";
const AssetKind AssetKinds[] = {AssetKind::List<SkillData>(BackupSkillsPath)};

namespace {

bool Fits(const SkillData& skill, SkillDraw draw) {
    return skill.rarity == draw.rarity && skill.unlockEraIndex <= draw.eraIndex &&
           (draw.isFirstArea ? skill.appearsInTheFirstArea : skill.appearsInTheSecondArea);
}

}  // namespace

std::optional<SkillData> DrawSkill(std::vector<SkillData>& pool, const std::vector<SkillData>& backups,
                                   SkillDraw draw) {
    std::vector<int> candidates;
    for (int i = 0; i < Count(pool); ++i) {
        // Keeps indices, not copies, so that the chosen card can be erased from the pool itself.
        if (Fits(pool[i], draw)) candidates.push_back(i);
    }
    if (candidates.empty()) {
        const int rarity = static_cast<int>(draw.rarity);
        // The rarity's number is the index, so the backups must be listed in rarity order. The
        // card is copied and can be given again; a rarity past the end of the list gives nothing.
        return HasIndex(backups, rarity) ? std::optional(backups[rarity]) : std::nullopt;
    }
    const auto drawn = pool.begin() + Random::Pick(candidates);
    // The card has to be taken out before the erase, which ends its place in the pool.
    SkillData skill = std::move(*drawn);
    pool.erase(drawn);
    return skill;
}

void RemoveRetiredSkills(std::vector<SkillData>& skills, int eraIndex) {
    if (eraIndex < HeroSkillsEraIndex) return;
    std::erase_if(skills, [](const SkillData& skill) {
        return skill.skillType == SkillType::Damage || skill.skillType == SkillType::Income;
    });
}

void KeepFirstLevelSkills(std::vector<SkillData>& skills) {
    std::erase_if(skills, [](const SkillData& skill) {
        return skill.skillType != SkillType::Burn && skill.skillType != SkillType::PiercingShot;
    });
}

void SortSkillsForDisplay(std::vector<SkillData>& skills, int eraIndex) {
    std::ranges::stable_sort(skills, {}, [eraIndex](const SkillData& skill) {
        const bool isLocked = skill.unlockEraIndex > eraIndex;
        // False sorts before true, so unlocked cards come first. Locked ones all get the same
        // second key, which leaves the era to decide: at era 3, a card of era 4 precedes one of
        // era 5 whatever their rarities.
        return std::tuple(isLocked, isLocked ? SkillRarity::Base : skill.rarity, skill.unlockEraIndex);
    });
}

const std::vector<SkillData>& BackupSkills() { return LoadAsset<std::vector<SkillData>>(BackupSkillsPath); }

}  // namespace qs
