/*
 * Keeps the rules of talent research on plain saved data, with the clock passed in as an argument.
 * A research starts in a queue with a completion time, may be cut back by LimitResearch, and
 * raises the talent's level when CompleteIfDue finds it due. AlignWith should run first, as
 * starting a research for a talent without an entry does nothing.
 */
#include "game/progression/talents/talent_save.h"

#include "engine/base/math.h"

namespace qs {

int TalentSaveData::RemainingSeconds(std::int64_t now) const {
    // The difference is clamped at both ends: a completion at 1000 gives 60 at 940 and 0 from 1000
    // on, and a huge one gives the largest int.
    return researchCompleteTime <= now ? 0 : SaturateToInt(static_cast<double>(researchCompleteTime - now));
}

TalentSaveData* TalentsSaveData::Find(int talentId) {
    const auto found = std::ranges::find(talents, talentId, &TalentSaveData::talentId);
    return found == talents.end() ? nullptr : &*found;
}

int TalentsSaveData::LevelOf(int talentId) const {
    const auto found = std::ranges::find(talents, talentId, &TalentSaveData::talentId);
    // A talent without an entry counts as level 0, so it meets only prerequisites that ask for 0
    // or less.
    return found == talents.end() ? 0 : found->level;
}

bool TalentsSaveData::IsPrerequisiteMet(const TalentPrerequisite& prerequisite) const {
    return LevelOf(prerequisite.prerequisiteTalent) >= prerequisite.requiredLevel;
}

bool TalentsSaveData::IsAllPrerequisitesMet(const TalentData& talent) const {
    return std::ranges::all_of(talent.prerequisites, [this](const auto& each) { return IsPrerequisiteMet(each); });
}

int TalentsSaveData::SumOf(TalentType type, const std::vector<TalentData>& allTalents) const {
    // Summed as a double so that large tables cannot overflow an int on the way; the result is
    // clamped at the end.
    double sum = 0;
    for (const TalentData& talent : allTalents) {
        if (talent.talentType != type) continue;
        // A stored level outside the table counts as the table's end.
        sum += static_cast<double>(talent.valuePerLevel) * std::clamp(LevelOf(talent.talentId), 0, talent.LevelCount());
    }
    return SaturateToInt(sum);
}

void TalentsSaveData::AlignWith(const std::vector<TalentData>& allTalents) {
    for (const TalentData& talent : allTalents) {
        if (!Find(talent.talentId)) talents.push_back({.talentId = talent.talentId});
    }
    for (int queue = 0; queue < TalentQueueCount; ++queue) {
        const TalentSaveData* save = Find(Researching(queue));
        if (!save || !save->isResearching) Researching(queue) = NoTalent;
    }
}

void TalentsSaveData::StartResearch(int queue, const TalentData& talent, std::int64_t now) {
    TalentSaveData* save = Find(talent.talentId);
    if (!save) return;
    save->isResearching = true;
    // The level rises only on completion, so this is the time of the step that is now beginning.
    save->researchCompleteTime = now + talent.CostAt(save->level).researchTime;
    Researching(queue) = talent.talentId;
}

bool TalentsSaveData::LimitResearch(const TalentData& talent, std::int64_t now) {
    TalentSaveData* save = Find(talent.talentId);
    if (!save) return false;
    const std::int64_t latest = now + talent.CostAt(save->level).researchTime;
    if (save->researchCompleteTime <= latest) return false;
    save->researchCompleteTime = latest;
    return true;
}

int TalentsSaveData::CompleteIfDue(int queue, std::int64_t now) {
    TalentSaveData* save = Find(Researching(queue));
    if (!save || !save->isResearching || save->RemainingSeconds(now) > 0) return NoTalent;
    save->isResearching = false;
    save->level = SaturatingAdd(save->level, 1);
    // Empties the queue and hands back the id it held in one step.
    return std::exchange(Researching(queue), NoTalent);
}

int FinishGemCost(int remainingSeconds, int gemsPerMinute) {
    // At 6 gems a minute, 599 seconds make 10 minutes and 60 gems, 600 seconds make 11 and 66, and
    // 0 seconds still cost 6.
    const int minutes = remainingSeconds / 60 + 1;
    return SaturateToInt(static_cast<double>(gemsPerMinute) * minutes);
}

}  // namespace qs
