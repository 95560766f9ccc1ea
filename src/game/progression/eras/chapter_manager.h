#pragma once

#include <string>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/run/levels/chapter_data.h"

namespace qs {

/// The player's place among the eras, and what happens when one is completed. The race has eras of its own; "the list
/// in use" is theirs in race gameplay mode. Era data is null when its list is empty, and lasts as long as the scene.
class ChapterManager : public MonoSingleton<ChapterManager> {
public:
    static constexpr int EraCountPerTimeline = qs::EraCountPerTimeline;
    static constexpr const char* ChapterKey = "CurrentChapterIndex";
    static constexpr const char* RaceChapterKey = "RaceCurrentChapterIndex";

    /// The run that just ended completed an era.
    bool isChapterFinished = false;
    bool isRaceChapterFinished = false;
    /// One further copy of the whole era list for each entry, named with it.
    std::vector<std::string> loopPrefixes;

    void Init();

    /// The era index that every feature means.
    int CurrentChapterIndex() const { return IsRaceGameplayMode() ? raceChapterIndex_ : normalChapterIndex_; }
    int NormalChapterIndex() const { return normalChapterIndex_; }
    int RaceChapterIndex() const { return raceChapterIndex_; }

    bool HasRaceChapters() const { return !raceChapters_.empty(); }
    bool IsRaceGameplayMode() const;
    /// Nothing in the game asks under this name yet.
    bool IsUsingRaceChapterProgression() const { return IsRaceGameplayMode(); }
    /// Also true while a race panel is open outside the race.
    bool IsRaceMode() const { return IsRaceGameplayMode() || raceModeRequestCount_ > 0; }
    /// A counted request: race panels make it when they open and withdraw it when they close.
    void SetRaceMode(bool isRaceMode);

    const ChapterData* GetCurrentChapterData() const { return GetChapterData(CurrentChapterIndex()); }
    const ChapterData* GetChapterData(int eraIndex) const;
    /// This and the one below are for a race screen to come; nothing in the game calls them yet.
    const ChapterData* GetRaceChapterData(int eraIndex) const;
    const ChapterData* GetRaceChapterData() const { return GetRaceChapterData(raceChapterIndex_); }
    /// Nothing in the game asks yet; the index below is what it reads.
    const ChapterData* GetNextChapterData() const { return GetChapterData(GetNextChapterIndex()); }
    /// The last era is followed by the first; -1 without eras.
    int GetNextChapterIndex() const;

    int GetChapterCount() const { return Count(chapters_); }
    int GetRaceChapterCount() const { return Count(raceChapters_); }
    /// Of the list in use.
    int GetActiveChapterCount() const { return IsRaceGameplayMode() ? GetRaceChapterCount() : GetChapterCount(); }

    static int CalculateTimelineIndex(int eraIndex, int eraCountPerTimeline = EraCountPerTimeline) {
        return TimelineIndexOf(eraIndex, eraCountPerTimeline);
    }
    static int CountTimelines(int eraCount) { return (eraCount + EraCountPerTimeline - 1) / EraCountPerTimeline; }
    static int GetEraCountPerTimeline() { return EraCountPerTimeline; }
    static int GetRaceEraCountPerTimeline() { return EraCountPerTimeline; }
    int GetCurrentTimelineIndex() const { return CalculateTimelineIndex(CurrentChapterIndex()); }
    /// This and the two below are for a timeline screen to come; nothing in the game calls them yet.
    int GetRaceTimelineIndex() const { return CalculateTimelineIndex(raceChapterIndex_); }
    int GetTotalTimelineCount() const { return CountTimelines(GetChapterCount()); }
    int GetTotalRaceTimelineCount() const { return CountTimelines(GetRaceChapterCount()); }

    /// Completes the current era: moves on, and wipes what belongs to one era.
    void IncrementChapter();
    void IncrementRaceChapter();
    void ResetChapterFinishedStates() { isChapterFinished = isRaceChapterFinished = false; }
    void ResetRaceChapterFinished() { isRaceChapterFinished = false; }

    void RefreshRaceChapterIndexFromSaveScope();
    void ClampRaceChapterIndex(bool saveIfChanged);

    /// Appends the looped copies once more.
    void LoopChapters();
    void LoopRaceChapters();

private:
    void InitRaceChapters();
    void CheckForNewChapter();

    std::vector<ChapterData> chapters_;
    std::vector<ChapterData> raceChapters_;
    int normalChapterIndex_ = 0;
    int raceChapterIndex_ = 0;
    int raceModeRequestCount_ = 0;
};

}  // namespace qs
