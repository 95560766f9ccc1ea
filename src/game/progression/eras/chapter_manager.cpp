#include "game/progression/eras/chapter_manager.h"

#include "game/core/game_manager.h"

namespace qs {

// TODO(progression/eras): the bodies.
void ChapterManager::Init() {
    chapters_.assign(Config().Chapters.begin(), Config().Chapters.end());
    chapters_.front().levelEndLenght = 5;
    chapters_.front().levelEndHardnessMultiplier = chapters_.front().overallHardnessMultiplier = 1;
}
bool ChapterManager::IsRaceGameplayMode() const { return false; }
void ChapterManager::SetRaceMode(bool) {}
const ChapterData* ChapterManager::GetChapterData(int eraIndex) const { return &ClampedAt(chapters_, eraIndex); }
const ChapterData* ChapterManager::GetRaceChapterData(int) const { return nullptr; }
int ChapterManager::GetNextChapterIndex() const { return 1; }
void ChapterManager::IncrementChapter() {}
void ChapterManager::IncrementRaceChapter() {}
void ChapterManager::RefreshRaceChapterIndexFromSaveScope() {}

}  // namespace qs
