/*
 * Folds an ever-growing level counter into the index range of a template list.
 */
#include "game/core/flow/level_index.h"

#include <algorithm>

namespace qs {

std::optional<int> GetNormalizedLevelNo(GameMode mode, int levelNo, int templateCount, int loopOffset) {
    if (templateCount <= 0 || levelNo < 0) return std::nullopt;
    if (IsRaid(mode)) return levelNo % templateCount;
    if (levelNo < templateCount) return levelNo;
    if (loopOffset <= 0) return std::nullopt;
    const int loopLength = std::min(loopOffset, templateCount);
    // With 10 templates and a loop of 3, counter 10 gives 7, 12 gives 9 and 13 gives 7 again.
    return templateCount - loopLength + (levelNo - templateCount) % loopLength;
}

}  // namespace qs
