#pragma once

#include <cstdint>
#include <vector>

#include "game/progression/talents/talent_data.h"

namespace qs {

/// In place of a talent's id.
inline constexpr int NoTalent = -1;
inline constexpr int TalentQueueCount = 2;

struct TalentSaveData {
    int talentId = 0;
    int level = 0;
    /// In Unix seconds.
    std::int64_t researchCompleteTime = 0;
    bool isResearching = false;

    /// Never below 0.
    int RemainingSeconds(std::int64_t now) const;
};
BOOST_DESCRIBE_STRUCT(TalentSaveData, (), (talentId, level, researchCompleteTime, isResearching))

struct TalentsSaveData {
    std::vector<TalentSaveData> talents;
    int firstQueueResearchingTalentIndex = NoTalent;
    int secondQueueResearchingTalentIndex = NoTalent;
    // A completed research that the player has not been shown yet
    int firstQueueCompletedTalentIndex = NoTalent;
    int secondQueueCompletedTalentIndex = NoTalent;

    // The fields above by queue, 0 or 1. They hold ids.
    int& Researching(int queue) {
        return queue == 0 ? firstQueueResearchingTalentIndex : secondQueueResearchingTalentIndex;
    }
    int& Completed(int queue) { return queue == 0 ? firstQueueCompletedTalentIndex : secondQueueCompletedTalentIndex; }

    /// Null when there is none of that id.
    TalentSaveData* Find(int talentId);
    int LevelOf(int talentId) const;
    bool IsPrerequisiteMet(const TalentPrerequisite& prerequisite) const;
    bool IsAllPrerequisitesMet(const TalentData& talent) const;
    /// What all talents of a type add up to.
    int SumOf(TalentType type, const std::vector<TalentData>& allTalents) const;

    /// Gives every talent an entry, and frees a queue that waits for a research that is not running.
    void AlignWith(const std::vector<TalentData>& allTalents);
    void StartResearch(int queue, const TalentData& talent, std::int64_t now);
    /// Cuts a research down to its whole time, which it exceeds after the clock has been set back. True if it did.
    bool LimitResearch(const TalentData& talent, std::int64_t now);
    /// Completes a queue's research if its time has come. Gives the talent's id, or `NoTalent`.
    int CompleteIfDue(int queue, std::int64_t now);
};
BOOST_DESCRIBE_STRUCT(TalentsSaveData, (),
                      (talents, firstQueueResearchingTalentIndex, secondQueueResearchingTalentIndex,
                       firstQueueCompletedTalentIndex, secondQueueCompletedTalentIndex))

/// The gems that finish a research at once: each minute begun counts.
int FinishGemCost(int remainingSeconds, int gemsPerMinute);

}  // namespace qs
