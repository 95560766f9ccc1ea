#include "game/core/util/feature_gate.h"

#include "game/core/game_manager.h"
#include "game/progression/eras/chapter_manager.h"

namespace qs::Extentions {

bool IsFeatureUnlocked(FeatureType featureType) {
    const FeaureUnlockData* row = Config().FindFeatureUnlock(featureType);
    return row && ChapterManager::Instance()->CurrentChapterIndex() >= row->unlockedEraIndex;
}

}  // namespace qs::Extentions
