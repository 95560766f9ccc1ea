#include "game/progression/eras/chapter_manager.h"

namespace qs {

// TODO(progression/eras): the bodies.
void ChapterManager::Init() {}
bool ChapterManager::IsRaceGameplayMode() const { return false; }
void ChapterManager::SetRaceMode(bool) {}
const ChapterData* ChapterManager::GetChapterData(int) const { return nullptr; }
const ChapterData* ChapterManager::GetRaceChapterData(int) const { return nullptr; }
int ChapterManager::GetNextChapterIndex() const { return -1; }
void ChapterManager::IncrementChapter() {}
void ChapterManager::IncrementRaceChapter() {}
void ChapterManager::RefreshRaceChapterIndexFromSaveScope() {}

}  // namespace qs
