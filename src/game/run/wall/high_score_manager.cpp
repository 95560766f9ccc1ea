/*
 * Loads the best distance, places the sign there and moves it on when a crash into the wall beats
 * it. The field highScoreSignZ_ holds the current best for the comparison, the save and the text.
 */
#include "game/run/wall/high_score_manager.h"

#include "engine/base/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/run/player/gm_player.h"

namespace qs {

void HighScoreManager::Start() {
    SetHighScoreSign();
    // Other modes show the sign, but a crash there sets no record.
    if (UsesMainChapterProgression(CurrentGameMode())) {
        TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle.Add(
            this, &HighScoreManager::HandleOnCrashedIntoLevelEndObstacle);
    }
}

void HighScoreManager::SetHighScoreSign() {
    highScoreSignZ_ = GameplaySaveScopeStorage::GetFloat(HighScoreKey);
    highScoreSign->SetLocalPosition(highScoreSignZ_ * Axis::Forward);
    ShowDistance();
}

void HighScoreManager::ShowDistance() const {
    // Without a record there is nothing to mark, so the sign stays hidden.
    highScoreSign->SetActive(highScoreSignZ_ > 0);
    highScoreDistanceText->SetText("<color=yellow>" + NumberText(highScoreSignZ_, "0.0") +
                                   "<size=14></color> ft</size>");
}

void HighScoreManager::HandleOnCrashedIntoLevelEndObstacle() {
    // With the player at z 130 and this node at 20, the distance is 110.
    SetHighScorePosition(GMPlayer::Instance()->node().Position().z - node().Position().z);
}

void HighScoreManager::SetHighScorePosition(float distance) {
    // Equalling the record does not count as crossing it.
    if (distance <= highScoreSignZ_) return;
    highScoreCrossed = true;
    // Updated before ShowDistance, which reads the field.
    highScoreSignZ_ = distance;
    GameplaySaveScopeStorage::SetFloat(HighScoreKey, distance);
    ShowDistance();
    Tween::LocalMoveZ(highScoreSign, distance, 0.2f);
}

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"HighScore", HighScoreManager::HighScoreKey, 0.0f})};

}  // namespace

}  // namespace qs
