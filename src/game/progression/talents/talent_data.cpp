/*
 * Describes the talent table as an asset kind and answers what a talent costs and how its value
 * reads at a given level. The authoring function rewrites the costs first and the prerequisite
 * levels second, because those levels derive from the number of costs.
 */
#include "game/progression/talents/talent_data.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_config.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::List<TalentData>(TablePath(&GameConfig::talentDatas))};

const TalentUpgradeCosts& TalentData::CostAt(int level) const { return ClampedAt(upgradeCosts, level); }

// Level 0 shows the base value alone; base 10 with 5 per level reads 25 at level 3. The sum is
// taken in 64 bits, so that a large step does not overflow int.
std::string TalentData::GetValueAtLevelText(int level) const {
    return fmt::format("{}{}{}", valuePrefix, baseValue + std::int64_t{level} * valuePerLevel, valueSuffix);
}

const TalentData* FindTalent(const std::vector<TalentData>& talents, int talentId) {
    const auto found = std::ranges::find(talents, talentId, &TalentData::talentId);
    return found == talents.end() ? nullptr : &*found;
}

void TalentGridEditor::SetTalentCostsAndPrequisites(std::vector<TalentData>& talents) {
    constexpr int SideTalentLevels = 5;
    if (talents.empty()) return Log::Warning("No talent datas found!");
    for (TalentData& talent : talents) {
        if (talent.slot == TalentSlot::Key || talent.upgradeCosts.empty()) continue;
        // Has to be a copy, since clear() destroys the element that a reference would name.
        const TalentUpgradeCosts first = talent.upgradeCosts.front();
        talent.upgradeCosts.clear();
        // Coal and ruby rise linearly while the time doubles: 10 coal and 60 seconds become 50
        // coal and 960 seconds at the fifth level.
        for (int k = 1; k <= SideTalentLevels; ++k)
            talent.upgradeCosts.push_back({k * first.coal, k * first.ruby, first.researchTime << (k - 1)});
    }
    for (TalentData& talent : talents) {
        for (TalentPrerequisite& prerequisite : talent.prerequisites) {
            const TalentData* required = FindTalent(talents, prerequisite.prerequisiteTalent);
            // Rounds up, so 5 levels ask for 3 and a single level for 1. An unknown id keeps the
            // level it had.
            if (required) prerequisite.requiredLevel = (required->LevelCount() + 1) / 2;
        }
    }
}

}  // namespace qs
