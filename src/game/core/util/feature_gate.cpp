/*
 * Compares the current chapter index with the era index in the feature's row, so reaching exactly
 * that index already unlocks it.
 */
#include "game/core/util/feature_gate.h"

#include "game/core/game_config.h"
#include "game/core/game_manager.h"

namespace qs::Extentions {

bool IsFeatureUnlocked(FeatureType featureType) {
    const FeaureUnlockData* row = Config().FindFeatureUnlock(featureType);
    return row && GameManager::Instance()->hooks.currentChapterIndex() >= row->unlockedEraIndex;
}

}  // namespace qs::Extentions
